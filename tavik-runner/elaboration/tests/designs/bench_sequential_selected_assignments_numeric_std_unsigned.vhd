library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.numeric_std_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal op : std_logic_vector(1 downto 0) := "00";
  signal a, b, y : std_logic_vector(7 downto 0) := x"00";
  signal flag : std_logic;
  signal mode : natural range 0 to 3 := 0;
begin
  process (all)
    variable t : std_logic_vector(7 downto 0);
  begin
    with op select t :=
      a + b when "00",
      a - b when "01",
      a and b when "10",
      a sll 1 when others;
    with mode select y <=
      t when 0,
      not t when 1,
      t(3 downto 0) & t(7 downto 4) when 2,
      (others => '0') when others;
    case op is
      when "00" | "11" => flag <= '1';
      when others => flag <= '0';
    end case;
  end process;

  process
    variable bv : bit_vector(7 downto 0);
    variable u : std_logic_vector(7 downto 0);
  begin
    a <= x"C3"; b <= x"5A";
    for m in 0 to 3 loop
      mode <= m;
      for o in 0 to 3 loop
        op <= to_slv(o, 2);
        wait for 1 ns;
        report "mode " & integer'image(m) & " op " & to_string(op) & " y " & to_hstring(y) & " flag " & to_string(flag);
      end loop;
    end loop;
    u := "01ZX10HL";
    bv := to_bitvector(u, '1');
    report "to_bv " & to_string(bv) & " to_01 " & to_string(to_01(unsigned(u))) & " is_x " & boolean'image(is_x(u))
      & " x01 " & to_string(to_x01(u)) & " ux01 " & to_string(to_ux01(u)) & " 01 " & to_string(to_01(u, 'H'));
    u := x"96";
    report "srl " & to_string(u srl 3) & " sra " & to_string(u sra 2) & " rol " & to_string(u rol 3) & " ror " & to_string(u ror 1)
      & " nsu " & integer'image(to_integer(u)) & " " & to_hstring(u * 3) & " " & boolean'image(u > 100) & " " & to_string(u ?< x"97")
      & " " & to_hstring(u / 7) & " " & to_hstring(resize(u, 12));
    wait;
  end process;
end architecture;
