-- Smaller corners: record elements named like IEEE types, elaboration-time
-- generic checks in generate statements, string conversions of reals, times
-- and vectors, attributes of enumeration literals and procedures chosen by
-- signature, redundant others choices, and waveform forms with transport,
-- reject and unaffected.

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_rc_cfg_pkg is
  type cfg_t is record
    signed   : boolean;
    width    : natural;
    unsigned : boolean;
    integer  : integer;
  end record;
  constant CFG : cfg_t := (signed => true, width => 8, unsigned => false, integer => 3);
  function f (x : integer) return integer;
end;
package body rtl_rc_cfg_pkg is
  function f (x : integer) return integer is begin return x + 1; end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_rc_cfg_pkg.all;
entity rtl_rc_fields is port (a : in std_logic_vector(7 downto 0); y : out integer); end;
architecture rtl of rtl_rc_fields is
begin
  y <= to_integer(signed(a)) when CFG.signed else to_integer(unsigned(a)) + CFG.integer;
  g_chk : if CFG.width > 64 generate
    assert false report "too wide" severity failure;
  end generate;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_rc_strings is generic (F : real := 100.0e6; T : time := 10 ns); end;
architecture rtl of rtl_rc_strings is
  constant S1 : string := to_string(F, 3);
  constant S2 : string := to_string(F, "%.2f");
  constant S3 : string := to_string(T, ns);
  constant S4 : string := real'image(F) & time'image(T) & integer'image(-5) & boolean'image(true);
  constant S5 : string := to_hstring(std_logic_vector'(x"AB")) & to_ostring(unsigned'("101")) & to_string(signed'("11"));
  constant S6 : string := to_string(bit_vector'("10")) & to_hstring(bit_vector'(x"F")) & to_string('a') & to_string(12);
begin
  assert false report S1 & S2 & S3 & S4 & S5 & S6 & to_bstring(std_ulogic_vector'("1Z")) severity note;
end;

library ieee;
use ieee.std_logic_1164.all;
package rtl_rc_enc_pkg is
  type st_t is (S0, S1, S2);
  type md_t is (S0, M1);
  attribute enc : string;
  attribute enc of S0 [return st_t] : literal is "00";
  attribute enc of S0 [return md_t] : literal is "0";
  attribute enc of S1 : literal is "01";
  procedure p (x : integer);
  procedure p (x : std_logic);
  attribute enc of p [integer] : procedure is "pi";
  attribute enc of p [std_logic] : procedure is "pl";
end;
package body rtl_rc_enc_pkg is
  procedure p (x : integer) is begin end;
  procedure p (x : std_logic) is begin end;
end;

library ieee;
use ieee.std_logic_1164.all;
entity rtl_rc_others is port (b : in bit; s : in std_logic; y : out integer); end;
architecture rtl of rtl_rc_others is
  type st_t is (A, B2, C);
  signal st : st_t;
  signal v : std_logic_vector(7 downto 0);
begin
  process (all) begin
    case b is when '0' => y <= 0; when '1' => y <= 1; when others => null; end case;
    case st is when A | B2 | C => null; when others => null; end case;
    v <= (7 downto 0 => '1', others => '0');
    case s is
      when '0' | 'L' => y <= 0;
      when '1' | 'H' => y <= 1;
      when 'U' | 'X' | 'Z' | 'W' | '-' => y <= -1;
    end case;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
entity rtl_rc_waveforms is port (a, b, s : in std_logic; y, z, w : out std_logic); end;
architecture rtl of rtl_rc_waveforms is
  signal p : std_logic_vector(1 downto 0);
begin
  y <= a when s = '1' else unaffected;
  z <= transport a after 2 ns;
  w <= reject 1 ns inertial b after 3 ns;
  with s select p <= "01" when '1', unaffected when others;
  process (a, b) begin
    y <= a after 1 ns, b after 2 ns, '0' after 5 ns;
    if s = '0' then
      z <= unaffected;
    end if;
    w <= inertial a;
  end process;
end;
