# shellcheck shell=bash
# The table of Debian releases (packaging/linux/debian-releases.tsv), for
# the scripts. Sourced, not run; needs $root, the tree.
debian_releases_table="$root/packaging/linux/debian-releases.tsv"

# The table's rows read by awk with its columns named: the program given
# (after the table's own options) sees a row's value of a column as
# $(at["COLUMN"]).
read_releases() {
  local program=$1
  shift
  awk -F '\t' "$@" '
    /^#/ { next }
    !named { for (i = 1; i <= NF; i++) at[$i] = i; named = 1; next }
    '"$program" "$debian_releases_table"
}

# The rows' values in one column (release, codename, policy, fonts, windows,
# web), in the table's order; with a release, that release's alone.
release_column() {
  read_releases 'release == "" || $1 == release { print $(at[column]) }' -v column="$1" -v release="${2:-}"
}

# The release whose column (windows, web) says yes.
release_that_builds() {
  read_releases '$(at[column]) == "yes" { print $1 }' -v column="$1"
}

# The release of the machine it runs on.
this_release() { (. /etc/os-release && echo "${VERSION_ID:-}"); }

# The apt sources of a release's suites, by codename (the release, its
# updates, its security fixes), from the archives this machine's apt takes
# its own release's from: apt reads its sources and says.
release_sources() {
  apt-get indextargets --no-release-info --format '$(TARGET_OF) $(CREATED_BY) $(REPO_URI) $(RELEASE)' |
    awk -v host="$(. /etc/os-release && echo "$VERSION_CODENAME")" -v suite="$1" '
      $1 == "deb" && $2 == "Packages" && ($4 == host || $4 == host "-updates" || $4 == host "-security") {
        print "deb " $3 " " suite substr($4, length(host) + 1) " main" }' | sort -u
}
