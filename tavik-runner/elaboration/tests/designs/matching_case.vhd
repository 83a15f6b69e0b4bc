library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  -- A priority encoder written with a matching case, as decoders are.
  function encode(request : std_ulogic_vector(3 downto 0)) return natural is
  begin
    case? request is
      when "1---" => return 3;
      when "01--" => return 2;
      when "001-" => return 1;
      when "0001" => return 0;
      when others => return 9;
    end case?;
  end function encode;

  signal opcode : std_logic_vector(2 downto 0) := "1H0";
begin
  process
    variable total : natural := 0;
    variable bits : bit_vector(1 downto 0);
    variable b : bit;
    variable s : std_ulogic;
    constant values : std_ulogic_vector(0 to 8) := "UX01ZWLH-";
  begin
    for i in 0 to 15 loop
      total := total + encode(std_ulogic_vector(to_unsigned(i, 4)));
    end loop;
    report "total " & integer'image(total);
    report "weak " & integer'image(encode("0LH1")) & " unknown " & integer'image(encode("0X00"));
    case? opcode is
      when "0--" => report "opcode 0--";
      when "1-0" => report "opcode 1-0";
      when others => report "opcode others";
    end case?;
    for i in values'range loop
      s := values(i);
      case? s is
        when '0' => report std_ulogic'image(s) & " matches '0'";
        when '1' => report std_ulogic'image(s) & " matches '1'";
        when others => report std_ulogic'image(s) & " matches neither";
      end case?;
      case? s is
        when '0' to '1' => null;
        when others => report std_ulogic'image(s) & " is outside '0' to '1'";
      end case?;
    end loop;
    bits := "10";
    case? bits is
      when "01" => report "bits 01";
      when "10" => report "bits 10";
      when others => report "bits others";
    end case?;
    b := '1';
    case? b is
      when '0' => report "bit 0";
      when '1' => report "bit 1";
    end case?;
    wait;
  end process;
end architecture sim;
