library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type pattern_t is record
    mask : std_ulogic_vector(15 downto 0);
    name : string(1 to 6);
  end record;
  type pattern_array_t is array (positive range <>) of pattern_t;
  -- compressed-instruction style patterns with don't cares
  constant patterns : pattern_array_t := (
    ("000-----------00", "c.addi"),
    ("010-----------00", "c.lw  "),
    ("110-----------00", "c.sw  "),
    ("000-----------01", "c.nop "),
    ("101-----------01", "c.j   "),
    ("100-00--------01", "c.srli"),
    ("1001----------10", "c.add "));

  function classify(h : std_ulogic_vector(15 downto 0)) return string is
  begin
    for i in patterns'range loop
      if std_match(h, patterns(i).mask) then
        return patterns(i).name;
      end if;
    end loop;
    return "??????";
  end function;

  function quadrant(h : std_ulogic_vector(15 downto 0)) return natural is
  begin
    case? h(1 downto 0) is
      when "00" => return 0;
      when "01" => return 1;
      when "1-" => return 2;
      when others => return 9;
    end case?;
  end function;

  type half_array_t is array (natural range <>) of std_ulogic_vector(15 downto 0);
  constant halves : half_array_t := (x"4501", x"4398", x"C1C4", x"A001", x"8005", x"9436", x"E000",
                                      x"0001", "000000000000001H", "000000000000010L");
begin
  process
    variable sl : std_ulogic;
  begin
    for i in halves'range loop
      report to_hstring(halves(i)) & " -> " & classify(halves(i)) & " q" & integer'image(quadrant(halves(i)));
    end loop;
    report "std_match scalars " & boolean'image(std_match('H', '1')) & " " & boolean'image(std_match('-', 'X'))
      & " " & boolean'image(std_match('U', 'U')) & " " & boolean'image(std_match('0', 'L'));
    report "std_match unsigned " & boolean'image(std_match(unsigned'("1010"), "1-1-"))
      & " signed " & boolean'image(std_match(signed'("1X10"), "1-1-"));
    sl := "?=" (std_ulogic_vector'("1H0"), std_ulogic_vector'("11-"));
    report "match eq " & to_string(sl) & " " & to_string(std_ulogic_vector'("1X0") ?= "110")
      & " " & to_string(std_ulogic'('1') ?/= 'H');
    wait;
  end process;
end architecture;
