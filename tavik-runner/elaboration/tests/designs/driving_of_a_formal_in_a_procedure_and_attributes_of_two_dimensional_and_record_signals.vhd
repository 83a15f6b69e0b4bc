entity tb is end;
architecture a of tb is
  type m2 is array (0 to 1, 0 to 1) of bit;
  type rec is record a : integer; b : bit; end record;
  signal sm : m2 := (others => (others => '0'));
  signal r : rec := (0, '0');
  signal s : bit := '0';
  signal n : natural := 0;
  type volt is range -100 to 100 units uv; mv = 10 uv; end units;
  procedure drive(signal o : out bit; ok : out boolean) is
  begin
    o <= '1';
    ok := o'driving;
  end;
begin
  process (r'transaction) begin n <= n + 1; end process;
  process
    variable ok : boolean;
  begin
    drive(s, ok);
    assert ok report "driving in procedure";
    sm(1, 0) <= '1' after 2 ns;
    r <= (1, '1') after 3 ns;
    wait on sm;
    assert now = 2 ns and sm'event and sm'last_value = ("00", "00") report "2-D event";
    wait until r'quiet(0 ns) = false;
    assert now = 3 ns and r'last_value = (0, '0') report "record last_value";
    wait for 1 ns;
    assert r'stable and s'delayed = '1' report "defaults";
    r <= (1, '1');
    wait for 0 ns;
    assert r'active and not r'event;
    wait for 1 ns;
    assert n = 3 report "transactions " & integer'image(n);
    assert volt'image(-25 uv) = "-25 uv" report volt'image(-25 uv) severity failure;
    assert volt'value("-3 MV") = -30 uv;
    assert volt'pos(-2 mv) = -20;
    assert real'image(0.5) = "5.0e-1" report real'image(0.5);
    report "PASSED";
    wait;
  end process;
end;
