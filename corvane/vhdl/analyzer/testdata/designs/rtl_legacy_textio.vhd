-- Memories initialised through textio and std_logic_textio readers, a
-- std_logic_arith datapath resolved by result type, tri-state waveforms with
-- transport and reject, and labels on every statement kind.

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use ieee.numeric_std.all;
use std.textio.all;
entity rtl_lt_rom_init is generic (F : string := "init.mem"); port (clk : in std_logic; a : in natural range 0 to 15; q : out std_logic_vector(7 downto 0)); end;
architecture rtl of rtl_lt_rom_init is
  type mem_t is array (0 to 15) of std_logic_vector(7 downto 0);
  impure function load return mem_t is
    file fh : text open read_mode is F;
    variable l : line;
    variable m : mem_t := (others => x"00");
    variable ok : boolean;
    variable u : unsigned(7 downto 0);
    variable i : integer;
    variable c : character;
  begin
    for k in m'range loop
      exit when endfile(fh);
      readline(fh, l);
      if l'length > 0 and l(l'low) = '#' then next; end if;
      case k mod 4 is
        when 0 => hread(l, m(k), ok);
        when 1 => read(l, m(k));
        when 2 => oread(l, m(k)(5 downto 0));
        when others => bread(l, u); m(k) := std_logic_vector(u);
      end case;
      read(l, c, ok);
      read(l, i, ok);
      deallocate(l);
    end loop;
    return m;
  end function;
  constant ROM : mem_t := load;
begin
  q <= ROM(a) when rising_edge(clk);
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
entity rtl_lt_arith_results is port (a, b : in unsigned(7 downto 0); s : in signed(7 downto 0); y : out std_logic_vector(7 downto 0); z : out unsigned(7 downto 0); w : out std_logic_vector(8 downto 0)); end;
architecture rtl of rtl_lt_arith_results is
  signal i : integer;
  signal c : std_logic;
begin
  y <= a + b;
  z <= a + b;
  w <= s + a;
  z <= a - 1;
  y <= b + 1;
  i <= conv_integer(a) + conv_integer(s);
  c <= '1' when a > 3 and s < -2 and a /= b else '0';
  z <= shl(a, conv_unsigned(2, 2));
  y <= conv_std_logic_vector(a * b, 8);
  z <= unsigned'("0001") + a;
  y <= std_logic_vector(a) when c = '1' else std_logic_vector(s);
  z <= conv_unsigned(s, 8);
end;

library ieee;
use ieee.std_logic_1164.all;
entity rtl_lt_labels is port (clk : in std_logic; d : in std_logic_vector(3 downto 0); q : out std_logic_vector(3 downto 0)); end entity rtl_lt_labels;
architecture rtl of rtl_lt_labels is
  procedure nop (x : in integer) is
  begin
    r0 : return;
  end procedure nop;
  function ident (x : integer) return integer is
  begin
    r1 : return x;
  end function ident;
  signal s : integer;
begin
  main : process (clk) is
    variable v : integer;
  begin
    if_1 : if rising_edge(clk) then
      a1 : v := 1;
      s1 : s <= v;
      c1 : case d is
        when "0000" => n1 : null;
        when others => n2 : null;
      end case c1;
      l1 : for i in d'range loop
        nx : next l1 when d(i) = '0';
        ex : exit when i = 0;
        p1 : nop(i);
      end loop l1;
      l2 : while v < 3 loop
        v := ident(v) + 1;
      end loop l2;
      l3 : loop
        exit l3;
      end loop;
      as1 : assert v = 3;
      rp1 : report "v=" & integer'image(v);
      q <= d;
    elsif falling_edge(clk) then
      null;
    else
      null;
    end if if_1;
  end process main;
  b1 : block is
  begin
  end block b1;
  g1 : for i in 0 to 1 generate
  begin
  end generate g1;
  g2 : if true generate
  begin
  end;
  end generate g2;
  cp : nop(3);
  ca : assert s >= 0 report "neg" severity error;
  cs : q(0) <= d(0) after 1 ns;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_lt_sub is port (d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0)); end;
architecture rtl of rtl_lt_sub is begin q <= d; end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_lt_aggregates is port (a, b : in std_logic_vector(3 downto 0); c : in std_logic; y : out std_logic_vector(7 downto 0)); end;
architecture rtl of rtl_lt_aggregates is
  signal v1, v2, v3, v4 : std_logic_vector(7 downto 0);
  signal u : unsigned(9 downto 0);
  type rec_t is record x : std_logic_vector(3 downto 0); f : std_logic; n : natural; end record;
  signal r : rec_t;
  type recs_t is array (0 to 1) of rec_t;
  signal rs : recs_t;
  signal hi, lo : std_logic_vector(3 downto 0);
begin
  v1 <= (7 downto 4 => a, 3 downto 0 => b);
  v2 <= (a, b);
  v3 <= (a(2 downto 0), c, b);
  v4 <= (c, '0', b, others => '1');
  u <= (9 => '1', 8 downto 5 => unsigned(a), others => c);
  r <= (x => a, f => c, n => 3);
  rs <= (0 => (x => b, f => '0', n => 0), 1 => r);
  rs(1) <= (a, c, 5);
  (hi, lo) <= v1;
  u1 : entity work.rtl_lt_sub port map (d => (a, b), q => y);
  u2 : entity work.rtl_lt_sub port map (d => (7 => c, 6 downto 3 => a, 2 downto 0 => "101"), q => open);
  u3 : entity work.rtl_lt_sub port map (d => a & b, q => open);
end;
