entity adder is
  generic (width : positive := 4; bias : integer := 0);
  port (a : in integer := 10; b : in integer := 20; s : out integer; carry : out boolean; tap : buffer integer := 0);
end entity adder;

architecture rtl of adder is
begin
  s <= a + b + bias;
  carry <= a + b + bias >= 2 ** width;
  tap <= a;
end architecture rtl;

architecture doubled of adder is
begin
  s <= 2 * (a + b) + bias;
  carry <= false;
  tap <= b;
end architecture doubled;

entity tb is
end entity tb;

architecture sim of tb is
  component adder is
    generic (width : positive := 8; bias : integer := 1);
    port (a : in integer := 1; b : in integer := 2; s : out integer; carry : out boolean; tap : buffer integer := 0);
  end component adder;

  signal x : integer := 5;
  signal s1, s2, s3, s4, t1 : integer;
  signal c1, c3 : boolean;

  function plus_one(v : integer) return integer is
  begin
    return v + 1;
  end function;

  for u2 : adder use entity work.adder(doubled);
begin
  -- default binding: the most recently analysed architecture, the component's generic defaults, open
  -- ports take the component's defaults
  u1 : adder port map (a => x, b => open, s => s1, carry => c1, tap => t1);
  -- a configuration specification picks the other architecture
  u2 : adder generic map (bias => 0) port map (a => x, s => s2, carry => open, tap => open);
  -- direct entity instantiation: the most recently analysed architecture and the entity's defaults, an
  -- expression actual and conversion functions
  u3 : entity work.adder generic map (width => 3)
    port map (a => x * 2, b => plus_one(x), s => s3, carry => c3, tap => open);
  u4 : entity work.adder(rtl) port map (a => 1, plus_one(s) => s4, carry => open);

  check : process
  begin
    wait for 1 ns;
    assert s1 = 2 * (5 + 2) + 1 and not c1 and t1 = 2 report "u1 " & integer'image(s1);
    assert s2 = 2 * (5 + 2) report "u2 " & integer'image(s2);
    assert s3 = 2 * (10 + 6) and not c3 report "u3 " & integer'image(s3);
    assert s4 = 1 + 20 + 1 report "u4 " & integer'image(s4);
    assert t1'path_name = ":tb:t1";
    x <= 1;
    wait for 1 ns;
    assert s1 = 7 and s2 = 6 and s3 = 8 and s4 = 22;
    report "ports " & integer'image(s1) & " " & integer'image(s2) & " " & integer'image(s3) & " " & integer'image(s4) & " " & boolean'image(c3);
    report "done";
    wait;
  end process;
end architecture sim;
