-- Mixed-package arithmetic and conditions: std_logic_unsigned beside
-- numeric_std, numeric_std_unsigned, std_logic_arith with std_logic_unsigned,
-- std_logic conditions through the condition operator in waits, loops,
-- guards and generates, dead code under package constants that would
-- overflow if elaborated, and a dual-clock RAM on a protected shared variable.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.std_logic_unsigned.all;
entity r2mc_uns_mix is
  port (clk : in std_logic; a, b : in std_logic_vector(7 downto 0); o : out std_logic_vector(7 downto 0);
        flag : out boolean; n : out integer);
end entity;
architecture rtl of r2mc_uns_mix is
  signal cnt : std_logic_vector(7 downto 0) := (others => '0');
  signal u : unsigned(7 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      cnt <= cnt + 1;
      u <= unsigned(a) + unsigned(b);
      if a = x"00" or a < b or a = 5 or cnt >= "00001111" then
        o <= std_logic_vector(u) + a;
      elsif a /= b and u = 3 then
        o <= a - b;
      else
        o <= std_logic_vector(u + 1) or cnt;
      end if;
      flag <= (a & b) = x"0000" or (cnt & '0') > 10;
      n <= conv_integer(a) + to_integer(u) + to_integer(unsigned(b));
      if a(3 downto 0) = "1010" then
        n <= conv_integer(a(3 downto 0) & b(3 downto 0));
      end if;
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.numeric_std_unsigned.all;
entity r2mc_nsu_mix is
  port (clk : in std_logic; a, b : in std_logic_vector(7 downto 0); o : out std_logic_vector(7 downto 0); n : out natural);
end entity;
architecture rtl of r2mc_nsu_mix is
  signal s : signed(7 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      o <= a + b;
      if a = 3 or a > b or (a ?= b) = '1' then
        o <= a + 1 - b;
      end if;
      s <= signed(a) - signed(b);
      n <= to_integer(a) + to_integer(unsigned(b)) + to_integer(s);
      o <= std_logic_vector(s) when s < 0 else to_slv(n, 8);
      o <= resize(a(3 downto 0), 8) sll 1;
      o <= maximum(a, b);
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
entity r2mc_arith_mix is
  port (clk : in std_logic; a, b : in std_logic_vector(7 downto 0); o : out std_logic_vector(7 downto 0); n : out integer);
end entity;
architecture rtl of r2mc_arith_mix is
  signal u : unsigned(7 downto 0);
  signal s : signed(8 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      u <= unsigned(a) + unsigned(b);
      s <= signed('0' & a) - signed('0' & b);
      o <= conv_std_logic_vector(u, 8) + 1;
      o <= std_logic_vector(u) + b;
      n <= conv_integer(u) + conv_integer(s) + conv_integer(a);
      if u > 10 and s < 0 and a = b then
        o <= ext(a(3 downto 0), 8);
      end if;
      o <= conv_std_logic_vector(unsigned'("0001") * unsigned(a(3 downto 0)), 8);
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r2mc_conditions is
  generic (G_EN : std_logic := '1'; G_B : bit := '0');
  port (clk, en, rst : in std_logic; d : in std_logic_vector(3 downto 0); q : out std_logic_vector(3 downto 0);
        b : in bit; y : out std_logic);
end entity;
architecture rtl of r2mc_conditions is
  signal g : std_logic;
begin
  process
    variable n : natural := 0;
  begin
    wait until clk and en;
    while en = '1' and n < 4 loop
      n := n + 1;
      exit when rst;
      next when d(n mod 4);
    end loop;
    assert en report "disabled" severity note;
    if rst or (d(0) and not en) then
      q <= (others => '0');
    elsif b then
      q <= d;
    end if;
  end process;
  y <= d(0) when en else d(1) when b else '0';
  blk : block (clk and en)
  begin
    g <= guarded d(2);
  end block;
  gen : if G_EN generate
    assert G_B report "x" severity note;
  elsif G_B generate
  end generate;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r2mc_cfg_pkg is
  constant AW : natural := 32;
  constant SMALL : boolean := AW < 31;
  function depth return natural;
end package;
package body r2mc_cfg_pkg is
  function depth return natural is
  begin
    if AW < 31 then
      return 2 ** AW;
    else
      return integer'high;
    end if;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2mc_cfg_pkg.all;
entity r2mc_dead_code is
  port (clk : in std_logic; a : in unsigned(AW - 1 downto 0); o : out natural);
end entity;
architecture rtl of r2mc_dead_code is
begin
  g : if AW < 31 generate
    constant DEPTH_C : natural := 2 ** AW;
  begin
    o <= DEPTH_C;
  end generate;
  g2 : if not SMALL generate
    o <= depth;
  end generate;
  process (clk)
    variable v : integer;
  begin
    if rising_edge(clk) then
      if SMALL then
        v := 2 ** AW - 1;
        o <= to_integer(a) mod 2 ** AW;
      end if;
      case AW is
        when 16 => v := 2 ** (AW * 2);
        when others => null;
      end case;
      v := 2 ** AW when SMALL else 0;
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r2mc_prot_ram is
  generic (AW : positive := 8; DW : positive := 16);
  port (clka, clkb, wea, web : in std_logic; addra, addrb : in unsigned(AW - 1 downto 0);
        dia, dib : in std_logic_vector(DW - 1 downto 0); doa, dob : out std_logic_vector(DW - 1 downto 0));
end entity;
architecture rtl of r2mc_prot_ram is
  type ram_type is array (0 to 2 ** AW - 1) of std_logic_vector(DW - 1 downto 0);
  type ram_pt is protected
    procedure write (addr : natural; data : std_logic_vector(DW - 1 downto 0));
    impure function read (addr : natural) return std_logic_vector;
  end protected;
  type ram_pt is protected body
    variable mem : ram_type := (others => (others => '0'));
    procedure write (addr : natural; data : std_logic_vector(DW - 1 downto 0)) is
    begin
      mem(addr) := data;
    end procedure;
    impure function read (addr : natural) return std_logic_vector is
    begin
      return mem(addr);
    end function;
  end protected body;
  shared variable RAM : ram_pt;
begin
  port_a : process (clka) begin
    if rising_edge(clka) then
      doa <= RAM.read(to_integer(addra));
      if wea = '1' then RAM.write(to_integer(addra), dia); end if;
    end if;
  end process;
  port_b : process (clkb) begin
    if rising_edge(clkb) then
      dob <= RAM.read(to_integer(addrb));
      if web = '1' then RAM.write(to_integer(addrb), dib); end if;
    end if;
  end process;
end architecture;
