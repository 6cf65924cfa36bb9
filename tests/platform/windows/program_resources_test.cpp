// The program as Windows and Explorer see it, read from the built file with
// Windows' own calls: a GUI program with no console window, the version and
// release date the project sets, the icon at every size the build draws,
// and the manifest that asks for per-monitor DPI awareness and the common
// controls of version 6.
//
//   program_resources_test PROGRAM.exe
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::wstring Program;

std::wstring Wide(const std::string& text) { return {text.begin(), text.end()}; }

// A module opened for its resources only, as Explorer reads them.
class Resources {
public:
    Resources()
        : module_(LoadLibraryExW(Program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))
    {
    }
    ~Resources()
    {
        if (module_)
            FreeLibrary(module_);
    }
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    // The bytes of a resource, empty when there is none.
    std::string Bytes(const wchar_t* type, const wchar_t* name) const
    {
        HRSRC found = module_ ? FindResourceW(module_, name, type) : nullptr;
        HGLOBAL loaded = found ? LoadResource(module_, found) : nullptr;
        const void* data = loaded ? LockResource(loaded) : nullptr;
        return data ? std::string(static_cast<const char*>(data), SizeofResource(module_, found)) : std::string();
    }

private:
    HMODULE module_;
};

// The value of a string in the version resource's U.S. English, Unicode table.
std::wstring VersionString(const std::vector<char>& info, const std::wstring& name)
{
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\040904B0\\" + name;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0)
        return L"<none>";
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

TEST(ProgramResources, IsAGuiProgram)
{
    std::ifstream file(std::filesystem::path(Program), std::ios::binary);
    IMAGE_DOS_HEADER dos{};
    ASSERT_TRUE(file.read(reinterpret_cast<char*>(&dos), sizeof dos));
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    IMAGE_NT_HEADERS64 headers{};
    ASSERT_TRUE(file.seekg(dos.e_lfanew).read(reinterpret_cast<char*>(&headers), sizeof headers));
    EXPECT_EQ(headers.Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(headers.FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    EXPECT_EQ(headers.OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

TEST(ProgramResources, CarriesTheProjectsVersionAndReleaseDate)
{
    const DWORD size = GetFileVersionInfoSizeW(Program.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(Program.c_str(), 0, size, info.data()));

    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", &value, &length));
    const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
    std::ostringstream numbers;
    numbers << HIWORD(fixed.dwFileVersionMS) << '.' << LOWORD(fixed.dwFileVersionMS);
    EXPECT_EQ(numbers.str(), TARVELLE_VERSION);
    EXPECT_EQ(fixed.dwProductVersionMS, fixed.dwFileVersionMS);
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));

    EXPECT_EQ(VersionString(info, L"FileVersion"), Wide(TARVELLE_VERSION));
    EXPECT_EQ(VersionString(info, L"ProductVersion"), Wide(TARVELLE_VERSION));
    EXPECT_EQ(VersionString(info, L"ReleaseDate"), Wide(TARVELLE_RELEASE_DATE));
    EXPECT_EQ(VersionString(info, L"ProductName"), L"Tarvelle");
    EXPECT_EQ(VersionString(info, L"OriginalFilename"), L"tarvelle.exe");
    EXPECT_EQ(VersionString(info, L"LegalCopyright"), L"Copyright \u00A9 " +
                                                          Wide(std::string(TARVELLE_RELEASE_DATE).substr(0, 4)) + L" " +
                                                          Wide(TARVELLE_COPYRIGHT_HOLDER));
    EXPECT_EQ(VersionString(info, L"CompanyName"), Wide(TARVELLE_MAINTAINER));
    EXPECT_EQ(VersionString(info, L"Comments"), Wide(TARVELLE_SUMMARY));
}

// The icon group Qt's windows and Explorer take, with an image at each size.
TEST(ProgramResources, HasTheIconAtEverySize)
{
#pragma pack(push, 2)
    struct GroupHeader {
        WORD reserved, type, count;
    };
    struct GroupEntry {
        BYTE width, height, colours, reserved;
        WORD planes, bitsPerPixel;
        DWORD bytes;
        WORD id;
    };
#pragma pack(pop)
    const std::string group = Resources().Bytes(RT_GROUP_ICON, L"IDI_ICON1");
    ASSERT_GE(group.size(), sizeof(GroupHeader));
    const auto& header = *reinterpret_cast<const GroupHeader*>(group.data());
    ASSERT_EQ(group.size(), sizeof(GroupHeader) + header.count * sizeof(GroupEntry));
    std::set<int> sizes;
    for (int i = 0; i < header.count; ++i) {
        const auto& entry = reinterpret_cast<const GroupEntry*>(group.data() + sizeof(GroupHeader))[i];
        // A byte holds sizes up to 255; 0 stands for 256.
        const int width = entry.width ? entry.width : 256;
        EXPECT_EQ(entry.height ? entry.height : 256, width);
        EXPECT_EQ(entry.bitsPerPixel, 32);
        sizes.insert(width);
    }
    std::set<int> expected;
    std::istringstream list(TARVELLE_ICON_SIZES);
    for (int size; list >> size;)
        expected.insert(size);
    EXPECT_EQ(sizes, expected);
}

TEST(ProgramResources, HasItsManifest)
{
    const std::string manifest = Resources().Bytes(RT_MANIFEST, MAKEINTRESOURCEW(1));
    ASSERT_FALSE(manifest.empty());
    for (const char* part : {
             "<dpiAwareness "
             "xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2</dpiAwareness>",
             "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
             // Windows 10 and 11
             "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
             "<requestedExecutionLevel level=\"asInvoker\"",
         })
        EXPECT_NE(manifest.find(part), std::string::npos) << part << "\nnot in:\n" << manifest;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM.exe\n", argv[0]);
        return 2;
    }
    Program = Wide(argv[1]);
    return RUN_ALL_TESTS();
}
