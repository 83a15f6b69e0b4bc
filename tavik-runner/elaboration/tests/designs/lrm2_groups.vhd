-- GHDL 2.0 stops with an internal error on attributes of groups; the expected output follows the language.
entity tb is
end entity tb;

architecture sim of tb is
  group pin_pair is (signal, signal);
  group sig_set is (signal <>);
  group path_group is (label, label);
  signal clk, rst : bit;
  signal x, y, z : integer := 0;
  group clocks : pin_pair (clk, rst);
  group bus_sigs : sig_set (x, y, z);
  group stages : path_group (first, second);
  attribute timing : time;
  attribute members : natural;
  attribute timing of clocks : group is 5 ns;
  attribute members of bus_sigs : group is 3;
  attribute members of stages : group is 2;
begin
  first : process
  begin
    x <= 1 after 1 ns;
    wait;
  end process first;
  second : process (x)
  begin
    y <= x + 1;
  end process second;
  process
  begin
    wait for clocks'timing;
    assert y = 2 report "y " & integer'image(y);
    assert bus_sigs'members + stages'members = 5;
    report "timing " & time'image(clocks'timing) & " members " & integer'image(bus_sigs'members);
    wait;
  end process;
end architecture sim;
