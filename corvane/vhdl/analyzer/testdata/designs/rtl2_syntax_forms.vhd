-- Lexical and syntactic forms: sized, signed and decimal bit-string literals,
-- based and exponent literals, 'value and 'image of every scalar kind folded
-- at analysis, a case choice that divides two physical literals, text with
-- no optional spaces, if and case generates whose alternatives carry labels
-- and end labels, aliases of character literals and operators by signature,
-- pure functions in generates and processes, and std_logic_1164 2008 forms.
library ieee;
use ieee.std_logic_1164.all;
entity r2sf_literals is port (n : in integer; o : out integer); end entity;
architecture rtl of r2sf_literals is
  signal s8 : std_logic_vector(7 downto 0) := D"255";
  signal s12 : std_logic_vector(11 downto 0) := 12D"100";
  signal t12 : std_logic_vector(11 downto 0) := 12SX"F";
  signal s6 : bit_vector(5 downto 0) := 6O"77";
  signal s3 : std_logic_vector(2 downto 0) := 3UX"7";
  signal u3 : std_logic_vector(2 downto 0) := 3SX"F";
  signal s5 : std_logic_vector(4 downto 0) := 5SB"101";
  signal w : std_logic_vector(15 downto 0) := x"FF_FF";
  signal z : std_logic_vector(3 downto 0) := 4x"Z";
  signal m : std_logic_vector(7 downto 0) := x"-X";
  constant R : real := 2#1.1#E-1 + 1.0E+3 + 16#F.8#;
  constant I : integer := 16#1#E2 + 1_000;
  signal e : bit_vector(0 downto 1) := B"";
begin
  process (n)
  begin
    case n is
      when 16#10# => o <= 1;
      when 2#1_0001# => o <= 2;
      when 1E2 => o <= 3;
      when others => o <= 0;
    end case;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity r2sf_pure_fns is
  generic (N : natural := 4);
  port (clk : in std_logic; d : in std_logic_vector(N - 1 downto 0); o : out std_logic_vector(N - 1 downto 0));
end entity;
architecture rtl of r2sf_pure_fns is
  constant MASK : std_logic_vector(N - 1 downto 0) := (others => '1');
  alias M is MASK;
  function edge (signal c : std_logic) return boolean is
  begin
    return rising_edge(c);
  end function;
begin
  g : for i in 0 to N - 1 generate
    function pick (v : std_logic_vector) return std_logic is
    begin
      return v(i) and M(i);
    end function;
  begin
    o(i) <= pick(d) when edge(clk);
  end generate;
  process (clk)
    constant K : integer := 3;
    function plus_k (x : integer) return integer is
    begin
      return x + K + N;
    end function;
    procedure accumulate (variable acc : inout integer; x : integer) is
      function twice (y : integer) return integer is
      begin
        return 2 * y + x;
      end function;
    begin
      acc := acc + twice(x);
    end procedure;
    variable a : integer := 0;
  begin
    if edge(clk) then
      accumulate(a, plus_k(1));
    end if;
  end process;
end architecture;
entity r2sf_value_attrs is port (x : in integer; o : out integer); end entity;
architecture rtl of r2sf_value_attrs is
  type state_t is (IDLE, RUN);
  constant N1 : integer := integer'value(" 12 ");
  constant N2 : integer := integer'value("16#FF#");
  constant N3 : integer := integer'value("1_000");
  constant N4 : integer := integer'value("1E3");
  constant N5 : integer := integer'value("-5");
  constant R1 : real := real'value("1.5e3");
  constant R2 : real := real'value(" 2.0 ");
  constant T1 : time := time'value("10 ns");
  constant T3 : time := time'value(" 1.5 us ");
  constant S1 : state_t := state_t'value(" idle ");
  constant S2 : state_t := state_t'value("Run");
  constant B1 : boolean := boolean'value("TRUE");
  constant C1 : character := character'value("'a'");
  constant BT : bit := bit'value("'1'");
  constant I1 : string := integer'image(-42);
  constant I2 : string := state_t'image(RUN);
  constant I3 : string := real'image(1.5);
  constant I4 : string := time'image(5 ns);
  signal v1 : bit_vector(N1 - 1 downto 0);
  signal v2 : bit_vector(N2 - 1 downto 0);
  signal v3 : bit_vector(N3 - 1 downto 0);
  signal v4 : bit_vector(N4 - 1 downto 0);
  signal v5 : bit_vector(I1'length - 1 downto 0);
  signal v6 : bit_vector(I2'length downto 0);
  signal v7 : bit_vector(T3 / 1 ns downto 0);
begin
  process (x)
  begin
    o <= N5;
    case x is
      when N1 => o <= 1;
      when N2 => o <= 2;
      when N3 => o <= 3;
      when N4 + 1 => o <= 4;
      when state_t'pos(S1) + 100 => o <= 5;
      when state_t'pos(S2) + 200 => o <= 6;
      when integer(R1) + 7 => o <= 7;
      when character'pos(C1) + 1000 => o <= 10;
      when bit'pos(BT) + 2000 => o <= 11;
      when others => o <= 0;
    end case;
    v1(11 downto 0) <= (others => '0');
    v2(254 downto 0) <= (others => '0');
    v3(999 downto 0) <= (others => '0');
    v5(2 downto 0) <= "000";
    v6(3 downto 0) <= "0000";
    v7(1500 downto 0) <= (others => '1');
  end process;
end architecture;
entity r2sf_phys_choice is port (x : in integer; o : out integer); end entity;
architecture rtl of r2sf_phys_choice is
  type dist is range 0 to 1_000_000 units um; mm = 1000 um; end units;
begin
  process (x)
  begin
    case x is
      when 1 mm / 1 um => o <= 8;
      when others => o <= 0;
    end case;
  end process;
end architecture;
library ieee;use ieee.std_logic_1164.all;use ieee.numeric_std.all;
entity r2sf_dense_sub is generic(W:positive:=4);port(a:in std_logic_vector(W-1 downto 0);y:out std_logic_vector(W-1 downto 0));end;
architecture rtl of r2sf_dense_sub is begin y<=not a;end;
library ieee;use ieee.std_logic_1164.all;use ieee.numeric_std.all;
entity r2sf_dense is port(clk,rst:in std_logic;s:in std_logic;d:in std_logic_vector(3 downto 0);q:out std_logic_vector(3 downto 0);n:out integer;t:out time);end r2sf_dense;
architecture rtl of r2sf_dense is signal r:unsigned(3 downto 0):=(others=>'0');signal y:std_logic_vector(3 downto 0);constant N0:integer:=2**3-1;constant M:integer:=16#F#+1;
begin
u1:entity work.r2sf_dense_sub generic map(W=>4)port map(a=>d,y=>y);
process(clk,rst)begin if rst='1'then r<=(others=>'0');elsif rising_edge(clk)then if s='1'and d/="0000"then r<=r+1;end if;end if;end process;
q<=std_logic_vector(r)when s='0'else y;n<=N0+M+to_integer(r)**2;
t<=1.0e-3 ns+2 ns*3;
process begin wait for 10 ns;report"v="&integer'image(N0)&"x";wait;end process;
end;
entity r2sf_alt_labels is generic (M : natural := 1); port (a : in bit; y : out bit); end entity;
architecture rtl of r2sf_alt_labels is
begin
  g : if m0 : M = 0 generate
    signal t : bit;
  begin
    t <= a; y <= t;
  end m0;
  elsif m1 : M = 1 generate
    y <= not a;
  end m1;
  else m2 : generate
  begin
    y <= '0';
  end m2;
  end generate g;
  c : case M generate
    when c0 : 0 =>
      signal u : bit;
    begin
      u <= a;
    end c0;
    when c1 : others =>
    end c1;
  end generate c;
  f : for i in 0 to 1 generate
  begin
  end;
  end generate f;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity r2sf_char_aliases is port (a : in std_logic; y : out std_logic; b : out bit); end entity;
architecture rtl of r2sf_char_aliases is
  alias L0 is '0' [return std_ulogic];
  alias B1 is '1' [return bit];
  alias HIZ is 'Z' [return std_ulogic];
  alias rise is rising_edge [std_ulogic return boolean];
  alias sl_and is ieee.std_logic_1164."and" [std_ulogic, std_ulogic return UX01];
begin
  y <= sl_and(a, L0) when rise(a) else HIZ;
  b <= B1;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r2sf_1164_forms is port (clk : in bit; bclk : in boolean; s : in std_logic; v : in std_logic_vector(7 downto 0);
                    bv : in bit_vector(7 downto 0); o : out std_logic_vector(7 downto 0); b : out bit; f : out boolean); end entity;
architecture rtl of r2sf_1164_forms is
begin
  process (clk, bclk)
  begin
    if rising_edge(clk) or falling_edge(bclk) then
      o <= to_01(v) and (s and v) and (v xor '1') and (v sll 2) and (v rol 1) and to_x01(v) and to_ux01(v);
      o <= to_stdlogicvector(bv) or to_slv(bv) or std_logic_vector(to_stdulogicvector(bv));
      b <= to_bit(s, xmap => '0') and to_bitvector(v, '1')(0);
      f <= is_x(v) or is_x(s) or std_match(v, "1-------") or (?? s) or (and v) = '1' or maximum(v, o) = v
           or minimum(bv, bv) = bv or to_hstring(bv) = "FF" or to_ostring(v) = "377" or to_string(s) = "1";
      o <= std_logic_vector'(s & v(7 downto 1)) nor v;
      o <= ('1', others => s) when s ?= '1' else (others => to_stdulogic(clk));
    end if;
  end process;
end architecture;
