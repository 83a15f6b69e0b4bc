-- Case choices of many forms: integer subranges without others, enumeration
-- subtypes, constants from packages (numeric_std-built ones included),
-- record elements, aliases, attributes, case generate and matching case,
-- and dead branches guarded by package constants.

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_ch_cover is
  port (sel : in integer range 0 to 3; b2 : in bit_vector(1 downto 0); c : in character;
        y : out std_logic_vector(3 downto 0));
end;
architecture rtl of rtl_ch_cover is
  type state_t is (S0, S1, S2, S3, S4);
  subtype small is state_t range S0 to S2;
  signal st : small;
  signal big : state_t;
  constant LO : integer := 0;
  constant HI : integer := 3;
  subtype idx_t is integer range LO to HI;
  signal idx : idx_t;
  signal b : boolean;
  signal n : natural range 0 to 7;
  type mem is array (0 to 3) of bit;
begin
  process (all)
  begin
    case sel is
      when 0 => y <= "0001";
      when 1 => y <= "0010";
      when 2 | 3 => y <= "0100";
    end case;
    case st is
      when S0 => null;
      when S1 to S2 => null;
    end case;
    case small'(big) is
      when S0 | S1 => null;
      when S2 => null;
    end case;
    case b2 is
      when "00" | "01" => null;
      when "10" => null;
      when "11" => null;
    end case;
    case idx is
      when LO to HI - 1 => null;
      when HI => null;
    end case;
    case b is
      when true => null;
      when false => null;
    end case;
    case n is
      when 0 to 3 => null;
      when 4 | 5 | 6 | 7 => null;
    end case;
    case n + 1 is
      when 0 to 3 => null;
      when others => null;
    end case;
    case c is
      when 'a' to 'z' => null;
      when NUL to '`' => null;
      when '{' to character'high => null;
    end case;
    case b2 & b2 is
      when "0000" => null;
      when others => null;
    end case;
    case to_integer(unsigned(y(1 downto 0))) is
      when 0 => null;
      when others => null;
    end case;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_ch_op_pkg is
  constant OP_ADD : std_logic_vector(3 downto 0) := "0001";
  constant OP_SUB : std_logic_vector(3 downto 0) := x"2";
  constant OP_AND : std_logic_vector(3 downto 0) := OP_ADD or OP_SUB;
  constant BASE : integer := 16;
  constant HI_ADDR : integer := BASE * 4 - 1;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_ch_op_pkg.all;
entity rtl_ch_ops is port (op : in std_logic_vector(3 downto 0); u : in unsigned(3 downto 0); n : in natural range 0 to 255; y : out integer); end;
architecture rtl of rtl_ch_ops is
  constant LOCAL_K : natural := BASE + 2;
  constant U3 : unsigned(3 downto 0) := to_unsigned(3, 4);
  type tbl_t is array (0 to 3) of integer;
  constant TBL : tbl_t := (1, 2, 3, 4);
begin
  process (all) begin
    case op is
      when OP_ADD => y <= 1;
      when OP_SUB => y <= 2;
      when OP_AND => y <= 3;
      when "1" & "000" => y <= 4;
      when others => y <= 0;
    end case;
    case n is
      when 0 to BASE - 1 => y <= 5;
      when BASE to HI_ADDR => y <= 6;
      when LOCAL_K + 100 => y <= 7;
      when TBL(2) + 200 => y <= 8;
      when others => y <= 9;
    end case;
    case u is
      when "0000" => null;
      when U3 => null;
      when others => null;
    end case;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_ch_numeric is port (u : in unsigned(3 downto 0); s : in std_logic_vector(3 downto 0)); end;
architecture rtl of rtl_ch_numeric is
  constant U3 : unsigned(3 downto 0) := to_unsigned(3, 4);
  constant U4 : unsigned(3 downto 0) := "0011" + 1;
  constant S5 : std_logic_vector(3 downto 0) := std_logic_vector(to_unsigned(5, 4));
  constant S6 : std_logic_vector(3 downto 0) := not "1001";
begin
  process (all) begin
    case u is
      when U3 => null;
      when U4 => null;
      when to_unsigned(7, 4) => null;
      when others => null;
    end case;
    case s is
      when S5 => null;
      when S6 => null;
      when others => null;
    end case;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_ch_generate is
  generic (MODE : natural := 1; KIND : string := "fast"; W : positive := 8; ARCH : character := 'b');
  port (a : in std_logic_vector(3 downto 0); y : out std_logic_vector(1 downto 0); s : in std_logic_vector(2 downto 0); q : out std_logic);
end;
architecture rtl of rtl_ch_generate is
  type impl_t is (IMPL_LUT, IMPL_DSP, IMPL_FABRIC);
  constant IMPL : impl_t := impl_t'val(MODE);
  constant HALF : natural := W / 2;
begin
  with a select? y <=
    "11" when "1---",
    "10" when "01--",
    "01" when "001-",
    "00" when others;
  with s select? q <= '1' when "1-1", '0' when others;
  g1 : case MODE generate
    when 0 => q <= 'L';
    when 1 | 2 => 
    when HALF + 10 to HALF + 20 =>
    when others =>
  end generate;
  g2 : case IMPL generate
    when IMPL_LUT => begin end;
    when IMPL_DSP | IMPL_FABRIC =>
      signal t : std_logic;
    begin
      t <= a(0);
    end;
  end generate g2;
  g3 : case ARCH generate
    when 'a' =>
    when 'b' to 'z' =>
    when others =>
  end generate;
  g4 : if KIND = "fast" generate
  elsif KIND = "small" generate
  else generate
  end generate;
  process (all) begin
    case? a is
      when "1---" => null;
      when "01-0" | "01-1" => null;
      when "00--" => null;
      when others => null;
    end case?;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_ch_cfg_pkg is
  constant W : natural := 8;
  constant USE_EXT : boolean := false;
  constant EXT_W : natural := 0;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_ch_cfg_pkg.all;
entity rtl_ch_dead is port (clk : in std_logic; x : in std_logic_vector(W - 1 downto 0); y : out std_logic_vector(W - 1 downto 0); n : out natural range 0 to 15); end;
architecture rtl of rtl_ch_dead is
  signal e : std_logic_vector(EXT_W - 1 downto 0);
  type tbl_t is array (0 to 3) of natural;
  constant TBL : tbl_t := (1, 2, 3, 4);
begin
  g : if W > 8 generate
    y(8) <= x(W - 1);
  end generate;
  g2 : if USE_EXT generate
    e(0) <= x(0);
  end generate;
  process (clk) begin
    if rising_edge(clk) then
      y <= x;
      if W > 8 then
        y(8) <= x(0);
      end if;
      if USE_EXT then
        e(EXT_W - 1) <= '1';
        n <= TBL(4);
      end if;
      case W is
        when 16 => y(15) <= '0';
        when others => null;
      end case;
      if EXT_W > 0 then n <= 20; end if;
    end if;
  end process;
  y2 : y(W - 1) <= x(9) when W > 9 else x(0);
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_ch_rec_pkg is
  type st_t is (S0, S1, S2, S3);
  type cfg_t is record id : natural; op : std_logic_vector(1 downto 0); st : st_t; end record;
  constant CFG : cfg_t := (id => 5, op => "10", st => S2);
  type ops_t is array (0 to 2) of std_logic_vector(1 downto 0);
  constant OPS : ops_t := ("00", "01", "11");
  alias OP_A is OPS(0);
  constant WORD : std_logic_vector(7 downto 0) := x"A5";
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_ch_rec_pkg.all;
entity rtl_ch_records is port (n : in natural range 0 to 15; op : in std_logic_vector(1 downto 0); st : in st_t; nib : in std_logic_vector(3 downto 0); c : in character); end;
architecture rtl of rtl_ch_records is
  alias ID_ALIAS : natural is CFG.id;
  constant LEN : natural := WORD'length;
begin
  process (all) begin
    case n is
      when CFG.id + 1 => null;
      when ID_ALIAS => null;
      when natural'(3) => null;
      when integer(2.0) => null;
      when LEN => null;
      when WORD'length + 1 => null;
      when OPS'length + 10 => null;
      when 0 | 1 => null;
      when others => null;
    end case;
    case op is
      when OP_A => null;
      when OPS(1) => null;
      when CFG.op => null;
      when others => null;
    end case;
    case st is
      when CFG.st => null;
      when st_t'(S0) => null;
      when st_t'val(1) | S3 => null;
    end case;
    case c is
      when character'val(65) => null;
      when 'b' | 'c' => null;
      when others => null;
    end case;
  end process;
end;
