-- Processes of several instances read their instance's generics and constants, including those of a
-- generate block nested in the instance, of integer, negative, real, character and enumeration types.
entity cell is
  generic (R : integer; C : natural; W : real; K : character; B : boolean);
  port (clk : in bit; total : out integer);
end entity;

architecture rtl of cell is
  constant SPAN : integer := R * 100 - C;
  constant SCALE : real := W * 2.0;
begin
  p : process (clk)
    variable acc : integer := 0;
  begin
    if clk = '1' then
      acc := acc + SPAN + integer(SCALE) + character'pos(K);
      if B then
        acc := acc + 1;
      end if;
      total <= acc;
    end if;
  end process;

  g : for j in 0 to 1 generate
    constant OFFSET : integer := j * R - 7;
    signal seen : integer := 0;
  begin
    q : process (clk)
    begin
      if clk = '1' then
        seen <= seen + OFFSET;
      end if;
    end process;
    assert seen /= OFFSET * 3 or clk = '0' or j > 0 or R /= -2
      report "nested constant of cell R=" & integer'image(R) & " after three edges: " & integer'image(seen)
      severity note;
  end generate;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal clk : bit := '0';
  type totals_t is array (0 to 3) of integer;
  signal totals : totals_t;
begin
  clk <= not clk after 5 ns when now < 100 ns;

  c0 : entity work.cell generic map (R => 3, C => 4, W => 1.3, K => 'A', B => true)
    port map (clk, totals(0));
  c1 : entity work.cell generic map (R => -2, C => 0, W => -3.5, K => 'z', B => false)
    port map (clk, totals(1));
  c2 : entity work.cell generic map (R => 1000, C => 200000000, W => 0.0, K => ' ', B => true)
    port map (clk, totals(2));
  c3 : entity work.cell generic map (R => 0, C => 1, W => 7.6, K => nul, B => false)
    port map (clk, totals(3));

  check : process
  begin
    wait for 200 ns;
    for i in totals'range loop
      report "total " & integer'image(i) & " = " & integer'image(totals(i));
    end loop;
    wait;
  end process;
end architecture;
