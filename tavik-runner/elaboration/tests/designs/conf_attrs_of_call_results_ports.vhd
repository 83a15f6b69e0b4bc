entity sizer is
  port (d : in bit_vector; q : out bit_vector);
end entity sizer;

architecture rtl of sizer is
begin
  q <= d;
  process
  begin
    report "d " & integer'image(d'left) & " " & integer'image(d'right) & " " & boolean'image(d'ascending)
      & " q " & integer'image(q'length) & " " & integer'image(q'low);
    for i in d'reverse_range loop
      report "reverse index " & integer'image(i) & " q(" & integer'image(q'right + d'right - i) & ")";
    end loop;
    wait;
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  function make (n : natural) return bit_vector is
    variable r : bit_vector(n downto 1) := (others => '1');
  begin
    return r;
  end function make;
  type mat is array (natural range <>, natural range <>) of bit;
  function square (n : natural) return mat is
    variable r : mat(0 to n - 1, 1 to n);
  begin
    return r;
  end function square;
  signal a : bit_vector(3 to 6);
  signal b : bit_vector(7 downto 4);
begin
  u : entity work.sizer port map (d => a, q => b);
  process
    variable acc : natural := 0;
    constant m3 : bit_vector := make(3);
    constant sq : mat := square(3);
  begin
    acc := m3'length;
    for i in sq'range(2) loop
      acc := acc * 10 + i;
    end loop;
    report "range loop " & integer'image(acc) & " subtype " & integer'image(a'subtype'high)
      & " element " & bit'image(a'element'left);
    wait;
  end process;
end architecture sim;
