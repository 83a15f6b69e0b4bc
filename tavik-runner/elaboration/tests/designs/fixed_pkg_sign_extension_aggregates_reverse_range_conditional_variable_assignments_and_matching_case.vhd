library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
entity tb is end entity;
architecture sim of tb is
  signal s : sfixed(3 downto -4) := to_sfixed(-1.25, 3, -4);
  constant ONE : sfixed(3 downto -4) := (0 => '1', others => '0');
begin
  process
    variable x : sfixed(3 downto -4);
    variable y : sfixed(7 downto -4);
    variable rev : std_logic_vector(7 downto 0);
    variable k : integer := 0;
    variable code : std_logic_vector(2 downto 0);
  begin
    x := (s'high => '1', others => '0');
    report "min " & to_string(x) & " one " & to_string(ONE);
    y := (others => s(s'high));
    y(s'range) := s;
    report "sign ext " & to_string(y) & " = " & real'image(to_real(y));
    for i in s'reverse_range loop
      rev(k) := s(i);
      k := k + 1;
    end loop;
    report "reversed " & to_string(rev) & " asc " & boolean'image(s'ascending) & " " & integer'image(sfixed_high(s, '+', y)) & " " & integer'image(sfixed_low(s, '/', y));
    x := s when s > 0 else resize(-s, x);
    report "abs by when " & to_string(resize(x, 3, -4));
    x := resize(-s, x) when s < 0 else s;
    report "abs by when2 " & to_string(x);
    code := to_slv(s)(7 downto 5);
    case? code is
      when "1--" => report "negative";
      when "01-" => report "large";
      when others => report "small";
    end case?;
    case to_slv(s)(1 downto 0) is
      when "00" => report "even quarter";
      when others => report "odd";
    end case;
    x := to_sfixed(std_logic_vector'(x"A5"), x);
    report "from slv literal " & to_string(x);
    x := to_sfixed(to_signed(-3, 8), 3, -4);
    report "from signed " & to_string(x);
    wait;
  end process;
end architecture;
