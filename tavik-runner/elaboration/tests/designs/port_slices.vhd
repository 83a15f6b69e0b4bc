-- Slices and elements of vectors as actuals of composite and scalar ports, of modes in, out and buffer,
-- and a port associated in parts.
entity adder4 is
  port (a, b : in bit_vector(3 downto 0); s : out bit_vector(3 downto 0); carry : buffer bit);
end entity;

architecture rtl of adder4 is
begin
  process (a, b)
    variable c : bit;
    variable r : bit_vector(3 downto 0);
  begin
    c := '0';
    for i in 0 to 3 loop
      r(i) := a(i) xor b(i) xor c;
      c := (a(i) and b(i)) or (c and (a(i) xor b(i)));
    end loop;
    s <= r;
    carry <= c;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal x : bit_vector(0 to 11) := "001101011111";
  signal sum : bit_vector(7 downto 0);
  signal flags : bit_vector(1 downto 0);
  signal low, high : bit_vector(1 downto 0);
begin
  lo : entity work.adder4 port map (a => x(0 to 3), b => x(4 to 7), s => sum(3 downto 0), carry => flags(0));
  hi : entity work.adder4
    port map (a(3 downto 2) => x(8 to 9), a(1 downto 0) => "01", b => x(8 to 11), s(1 downto 0) => low,
              s(3 downto 2) => high, carry => flags(1));

  process
  begin
    wait for 1 ns;
    report "sum = " & to_string(sum) & ", flags = " & to_string(flags) & ", low = " & to_string(low)
      & ", high = " & to_string(high);
    x(4 to 7) <= "1111";
    x(9) <= '0';
    wait for 1 ns;
    report "sum = " & to_string(sum) & ", flags = " & to_string(flags) & ", low = " & to_string(low)
      & ", high = " & to_string(high);
    wait;
  end process;
end architecture;
