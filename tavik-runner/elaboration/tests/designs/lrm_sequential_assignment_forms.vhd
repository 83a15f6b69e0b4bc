library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal sel : natural range 0 to 3 := 0;
  signal y, z, p : std_ulogic := '0';
  signal tr, ine, rej : integer := 0;
  signal vec : std_ulogic_vector(3 downto 0) := "0000";
  signal f : integer := 0;
begin
  process
    variable v : integer;
    variable w : std_ulogic_vector(1 downto 0);
  begin
    -- conditional and selected signal assignments in a process
    y <= '1' when sel = 0 else 'Z' when sel = 1 else 'X';
    with sel select z <= '0' when 0, '1' when 1 | 2, 'U' when others;
    wait for 1 ns;
    assert y = '1' and z = '0';
    sel <= 2;
    wait for 1 ns;
    y <= '1' when sel = 0 else 'Z' when sel = 1 else 'X';
    with sel select z <= '0' when 0, '1' when 1 | 2, 'U' when others;
    wait for 1 ns;
    assert y = 'X' and z = '1';
    -- matching selected assignment
    vec <= "1010";
    wait for 0 ns;
    with vec select? p <= '1' when "1-1-", '0' when others;
    wait for 0 ns;
    assert p = '1';
    -- conditional and selected variable assignments
    v := 5 when sel = 2 else 6;
    assert v = 5;
    with v select w := "11" when 5, "00" when others;
    assert w = "11";
    with vec select? w := "01" when "0---", "10" when others;
    assert w = "10";
    -- transport keeps every transaction; inertial keeps only the last one
    tr <= transport 1 after 2 ns, 2 after 4 ns, 3 after 6 ns;
    ine <= 1 after 2 ns, 2 after 4 ns;
    ine <= 3 after 5 ns;
    rej <= reject 1 ns inertial 9 after 3 ns;
    wait for 3 ns;
    assert tr = 1 and ine = 0 and rej = 9;
    wait for 2 ns;
    assert tr = 2 and ine = 3;
    wait for 2 ns;
    assert tr = 3;
    -- a later transport assignment removes the later transactions
    tr <= transport 10 after 5 ns;
    tr <= transport 20 after 2 ns;
    wait for 6 ns;
    assert tr = 20 report "transport drops later transactions";
    -- force and release
    f <= 1;
    wait for 1 ns;
    f <= force 42;
    wait for 0 ns;
    assert f = 42;
    f <= 2;
    wait for 1 ns;
    assert f = 42 report "force overrides the driver";
    f <= release;
    wait for 0 ns;
    assert f = 2 report "release gives back the driven value";
    vec(1) <= force '1';
    wait for 0 ns;
    assert vec = "1010";
    vec(0) <= force 'H';
    wait for 0 ns;
    assert vec = "101H";
    vec(0) <= release;
    vec(1) <= release;
    wait for 0 ns;
    assert vec = "1010";
    -- unaffected in a conditional assignment
    y <= '0' when sel = 3 else unaffected;
    wait for 1 ns;
    assert y = 'X';
    report "assignments " & integer'image(tr) & " " & integer'image(ine) & " " & to_string(vec) & " " & to_string(w) & " " & time'image(now);
    report "done";
    wait;
  end process;
end architecture sim;
