-- Unconstrained ports take the bounds of their actuals: whole signals and slices of different widths.
entity parity is
  port (d : in bit_vector; odd : out bit; width : out natural);
end entity;

architecture rtl of parity is
begin
  process (d)
    variable p : bit;
  begin
    p := '0';
    for i in d'range loop
      p := p xor d(i);
    end loop;
    odd <= p;
    width <= d'length;
    report "d'left = " & integer'image(d'left) & ", d'right = " & integer'image(d'right) & ", d = "
      & to_string(d);
  end process;
end architecture;

entity mirror is
  port (d : in bit_vector; q : out bit_vector);
end entity;

architecture rtl of mirror is
begin
  process (d)
  begin
    for i in d'range loop
      q(q'left + (d'left - i)) <= not d(i);
    end loop;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal wide : bit_vector(7 downto 0) := x"A5";
  signal narrow : bit_vector(1 to 3) := "110";
  signal inverted : bit_vector(0 to 3);
  signal o1, o2 : bit;
  signal w1, w2 : natural;
begin
  p1 : entity work.parity port map (d => wide, odd => o1, width => w1);
  p2 : entity work.parity port map (d => narrow, odd => o2, width => w2);
  m : entity work.mirror port map (d => wide(5 downto 2), q => inverted);

  process
  begin
    wait for 1 ns;
    report "o1 = " & bit'image(o1) & ", w1 = " & integer'image(w1) & ", o2 = " & bit'image(o2) & ", w2 = "
      & integer'image(w2) & ", inverted = " & to_string(inverted);
    narrow <= "111";
    wide(3) <= '1';
    wait for 1 ns;
    report "o1 = " & bit'image(o1) & ", o2 = " & bit'image(o2) & ", inverted = " & to_string(inverted);
    wait;
  end process;
end architecture;
