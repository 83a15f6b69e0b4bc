-- 'VAL and 'VALUE of a subtype whose range depends on a generic, with literal arguments: values inside
-- the range pass in every place a static expression may stand, and one outside is an error when run.
entity leaf is
  generic (K : natural);
  port (q : out natural);
end entity;
architecture rtl of leaf is
begin
  q <= K;
end architecture;
entity tb is
  generic (N : positive := 4);
end entity;
architecture sim of tb is
  type state_t is (idle, load, run, flush, done);
  subtype g_t is natural range 0 to N - 1;
  subtype gs_t is state_t range load to state_t'val(N);
  constant c2 : g_t := g_t'val(2);
  constant c3 : g_t := g_t'value("3");
  signal s : g_t := g_t'val(1);
  signal st : gs_t := gs_t'val(3);
  signal q : natural;
begin
  u : entity work.leaf generic map (K => g_t'value(" 2 ")) port map (q);
  process
  begin
    wait for 1 ns;
    report "c2 " & integer'image(c2) & " c3 " & integer'image(c3) & " s " & integer'image(s) & " q " &
      integer'image(q);
    report "st " & state_t'image(st) & " " & state_t'image(gs_t'val(4)) & " " & state_t'image(gs_t'value("run"));
    report "value " & integer'image(g_t'value("9"));
    wait;
  end process;
end architecture;
