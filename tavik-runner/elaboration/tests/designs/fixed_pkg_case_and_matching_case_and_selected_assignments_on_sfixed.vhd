library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
entity tb is end entity;
architecture sim of tb is
  subtype q4 is sfixed(1 downto -2);
  signal s : q4 := "0000";
  signal name : string(1 to 5);
  signal m, m2 : std_logic;
begin
  with s select name <=
    "zero " when "0000",
    "one  " when "0100",
    "neg1 " when "1100",
    "other" when others;
  m <= '1' when s(1) = '1' else '0';
  with s select? m2 <=
    '1' when "1---",
    '0' when others;
  process
    variable v : q4;
    variable t : s'subtype;
    variable e : s'element;
  begin
    for i in -8 to 7 loop
      v := to_sfixed(real(i) / 4.0, v);
      s <= v;
      wait for 1 ns;
      case v is
        when "0010" => report "half";
        when "1110" => report "minus half";
        when others => null;
      end case;
      case? v is
        when "00--" => t := v;
        when "11--" => t := resize(-v, t);
        when others => t := (others => '0');
      end case ?;
      e := v(-2);
      report to_string(v) & " " & name &  " m=" & std_logic'image(m) & std_logic'image(m2) & " t=" & to_string(t) & " e=" & std_logic'image(e)
        & " [" & integer'image(t'left) & "]";
    end loop;
    wait;
  end process;
end architecture;
