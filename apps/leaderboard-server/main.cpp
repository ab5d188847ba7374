// The reference leaderboard server's command line.
int main() { return 0; }
