-- Scopes and declarations: operators declared locally in processes, blocks
-- and generates, use clauses inside processes and blocks, a recursive adder
-- tree and mutually recursive entities and package bodies, time arithmetic
-- with reals, a record element named like its subtype, aliases of types,
-- subprograms and slices, others aggregates in every context that gives
-- bounds, and the declarations an entity declarative part may hold.
library ieee;
use ieee.std_logic_1164.all;
entity r2sc_local_ops is
  port (clk : in std_logic; a : in std_logic_vector(7 downto 0); o : out std_logic_vector(7 downto 0);
        n : out integer; bvo : out bit_vector(3 downto 0));
end entity;
architecture rtl of r2sc_local_ops is
  signal bv : bit_vector(3 downto 0);
begin
  p1 : process (clk)
    variable i : integer := 0;
  begin
    if rising_edge(clk) then
      i := i + 1;
      n <= i;
    end if;
  end process;

  p2 : process (clk)
    function "+" (l : bit_vector; r : integer) return bit_vector is
    begin
      return l xor bit_vector'("0001");
    end function;
  begin
    if rising_edge(clk) then
      bv <= bv + 1;
    end if;
  end process;

  p3 : process (clk)
    use ieee.numeric_std.all;
  begin
    if rising_edge(clk) then
      o <= std_logic_vector(unsigned(a) + 1);
    end if;
  end process;

  b : block
    use ieee.numeric_std_unsigned.all;
    signal t : std_logic_vector(7 downto 0);
  begin
    t <= a + 1;
  end block;

  g : for k in 0 to 1 generate
    function "+" (l : bit_vector; r : bit) return bit_vector is
    begin
      return l;
    end function;
  begin
    bvo(k) <= bv(k) when (bv + '1') = "0000" else '0';
  end generate;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
entity r2sc_inner_use is
  port (clk : in std_logic; a : in std_logic_vector(7 downto 0); o1, o2, o3 : out std_logic_vector(7 downto 0));
end entity;
architecture rtl of r2sc_inner_use is
  function "+" (l : std_logic_vector; r : character) return std_logic_vector is
  begin
    return l;
  end function;
begin
  p1 : process (clk)
    use ieee.numeric_std_unsigned.all;
  begin
    if rising_edge(clk) then
      o1 <= ieee.std_logic_unsigned."+"(a, 1);
      o1 <= a + 'q';
    end if;
  end process;
  p2 : process (clk)
  begin
    if rising_edge(clk) then
      o2 <= a + 1;
      o2 <= a + 'q';
    end if;
  end process;
  p3 : process (clk)
    function "+" (l : std_logic_vector; r : integer) return std_logic_vector is
    begin
      return l;
    end function;
  begin
    if rising_edge(clk) then
      o3 <= a + 1;
    end if;
  end process;
  o1 <= a + 2;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r2sc_tree is
  generic (N : positive := 8; W : positive := 8);
  port (d : in std_logic_vector(N * W - 1 downto 0); s : out unsigned(W + 3 downto 0));
end entity;
architecture rtl of r2sc_tree is
  component r2sc_tree is
    generic (N : positive := 8; W : positive := 8);
    port (d : in std_logic_vector(N * W - 1 downto 0); s : out unsigned(W + 3 downto 0));
  end component;
begin
  leaf : if N = 1 generate
    s <= resize(unsigned(d), W + 4);
  else generate
    signal lo, hi : unsigned(W + 3 downto 0);
  begin
    left_half : entity work.r2sc_tree
      generic map (N => N / 2, W => W)
      port map (d => d(N / 2 * W - 1 downto 0), s => lo);
    right_half : r2sc_tree
      generic map (N => N - N / 2, W => W)
      port map (d => d(N * W - 1 downto N / 2 * W), s => hi);
    s <= lo + hi;
  end generate;
end architecture;
package r2sc_mut_a is
  function fa (x : integer) return integer;
end package;
package r2sc_mut_b is
  function fb (x : integer) return integer;
end package;
use work.r2sc_mut_b.all;
package body r2sc_mut_a is
  function fa (x : integer) return integer is
  begin
    if x <= 0 then return 0; end if;
    return fb(x - 1) + 1;
  end function;
end package body;
use work.r2sc_mut_a.all;
package body r2sc_mut_b is
  function fb (x : integer) return integer is
  begin
    if x <= 0 then return 0; end if;
    return fa(x - 1) + 2;
  end function;
end package body;
entity r2sc_mut_e1 is generic (D : natural := 2); port (i : in bit; o : out bit); end entity;
entity r2sc_mut_e2 is generic (D : natural := 2); port (i : in bit; o : out bit); end entity;
architecture rtl of r2sc_mut_e1 is
begin
  g : if D > 0 generate
    u : entity work.r2sc_mut_e2 generic map (D => D - 1) port map (i, o);
  else generate
    o <= i;
  end generate;
end architecture;
architecture rtl of r2sc_mut_e2 is
begin
  g : if D > 0 generate
    u : entity work.r2sc_mut_e1 generic map (D => D - 1) port map (i, o);
  else generate
    o <= not i;
  end generate;
end architecture;
entity r2sc_time_math is
  generic (F : positive := 100_000_000; P : time := 10 ns; J : real := 0.05);
end entity;
architecture a of r2sc_time_math is
  constant T1 : time := 1 sec / real(F);
  constant T2 : time := (1.0 / real(F)) * 1 sec;
  constant T3 : time := P * 0.5 + 0.5 * P + P / 2.5 + P * J;
  constant N1 : integer := P / 1 ps;
  constant N2 : integer := time'pos(P);
  constant T4 : time := time'val(N2 / 2);
  constant R1 : real := real(P / 1 fs) * 1.0e-15;
  constant T5 : time := integer(R1 * 1.0e9) * 1 ns + abs (-P) + time'high / 2**20;
  constant T6 : delay_length := maximum(P, 5 ns) - minimum(P, 1 ns);
begin
  assert T1 = P and T2 = P report time'image(T1) & " " & to_string(T3, ns) severity note;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
package r2sc_elem_pkg is
  constant WIDTH : natural := 8;
  subtype data is std_logic_vector(WIDTH - 1 downto 0);
  type pkt_t is record
    data : data;
    last : std_logic;
  end record;
end package;
library ieee;
use ieee.std_logic_1164.all;
use work.r2sc_elem_pkg.all;
entity r2sc_elem_user is
  generic (WIDTH : natural := work.r2sc_elem_pkg.WIDTH);
  port (d : in pkt_t; q : out std_logic_vector(WIDTH - 1 downto 0));
end entity;
architecture rtl of r2sc_elem_user is
begin
  q <= d.data;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r2sc_alias_pkg is
  alias slv is std_logic_vector;
  alias sl is std_ulogic;
  alias to_slv is to_stdlogicvector [bit_vector return std_logic_vector];
  alias u_add is ieee.numeric_std."+" [unsigned, unsigned return unsigned];
  type bus_t is record valid : sl; data : slv(15 downto 0); end record;
end package;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2sc_alias_pkg.all;
entity r2sc_alias_user is
  port (clk : in sl; bi : in bus_t; bv : in bit_vector(7 downto 0); o : out slv(15 downto 0));
end entity;
architecture rtl of r2sc_alias_user is
  alias valid : sl is bi.valid;
  alias hi_byte : slv(7 downto 0) is bi.data(15 downto 8);
  alias hi_nib is hi_byte(7 downto 4);
  alias rev_byte : slv(0 to 7) is bi.data(7 downto 0);
  signal acc : unsigned(15 downto 0);
  alias acc_lo is acc(7 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if valid = '1' then
        acc <= u_add(acc, unsigned(bi.data));
        acc_lo <= unsigned(to_slv(bv)) + unsigned(hi_nib);
      end if;
    end if;
  end process;
  o <= std_logic_vector(acc) when rev_byte(0) = '0' else hi_byte & rev_byte;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r2sc_others_pkg is
  subtype byte_t is std_logic_vector(7 downto 0);
  type mat_t is array (0 to 1) of byte_t;
  type rec_t is record data : byte_t; valid : std_logic; m : mat_t; end record;
  function zero return byte_t;
  function zero_mat return mat_t;
  procedure clear (signal s : out byte_t);
  procedure fill (variable v : out byte_t; constant x : in byte_t := (others => '1'));
end package;
package body r2sc_others_pkg is
  function zero return byte_t is begin return (others => '0'); end function;
  function zero_mat return mat_t is begin return (others => (others => '0')); end function;
  procedure clear (signal s : out byte_t) is begin s <= (others => '0'); end procedure;
  procedure fill (variable v : out byte_t; constant x : in byte_t := (others => '1')) is begin v := x; end procedure;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2sc_others_pkg.all;
entity r2sc_others_sub is
  generic (G : byte_t := (others => '0'));
  port (d : in byte_t := (others => '0'); q : out byte_t);
end entity;
architecture rtl of r2sc_others_sub is begin q <= d xor G; end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2sc_others_pkg.all;
entity r2sc_others is
  port (clk, rst : in std_logic; sel : in std_logic_vector(1 downto 0); d : in std_logic_vector(7 downto 0);
        o : out byte_t; r : out rec_t);
end entity;
architecture rtl of r2sc_others is
  signal s : byte_t;
  alias s_lo : std_logic_vector(3 downto 0) is s(3 downto 0);
begin
  u : entity work.r2sc_others_sub generic map (G => (others => '1')) port map (d => (others => '0'), q => open);
  u2 : entity work.r2sc_others_sub port map (d => (7 => '1', others => '0'), q => s);
  r <= (data => (others => '0'), valid => '0', m => (others => (others => '1'))) when rst = '1'
       else (data => d, valid => '1', m => zero_mat);
  with sel select o <= (others => '0') when "00", (others => '1') when "01", byte_t'(others => 'Z') when others;
  process (clk)
    variable v : std_logic_vector(d'range) := (others => '0');
    variable b : byte_t;
  begin
    if rising_edge(clk) then
      v(3 downto 0) := (others => '1');
      fill(b);
      fill(b, (others => '0'));
      clear(s);
      s_lo <= (others => '0');
      if v = zero or b = (b'range => '0') then
        v := (others => d(0));
      end if;
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
package r2sc_gen_pkg is
  generic (N : natural);
  constant M : natural := N * 2;
end package;
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
entity r2sc_entity_items is
  port (clk : in std_logic; o : out std_logic);
  type cnt_t is range 0 to 15;
  subtype nib is std_logic_vector(3 downto 0);
  constant K : cnt_t := 3;
  signal shared_sig : std_logic;
  alias c is clk;
  procedure noop is begin end procedure;
  function inc (x : cnt_t) return cnt_t is begin return x + 1; end function;
  package inner_pkg is
    constant Q : natural := 4;
  end package;
  package inst is new work.r2sc_gen_pkg generic map (N => 3);
  attribute keep : boolean;
  attribute keep of shared_sig : signal is true;
  group pair_t is (signal, signal);
  group clk_pair : pair_t (clk, shared_sig);
  use inner_pkg.all;
begin
  assert Q = 4 and inst.M = 6 report "bad" severity failure;
  passive_chk : process (c)
  begin
    assert K < 10;
  end process;
end entity;
architecture rtl of r2sc_entity_items is
  package arch_pkg is
    type mode_t is (A, B);
  end package;
  use arch_pkg.all;
  signal m : mode_t;
begin
  shared_sig <= clk;
  o <= shared_sig when m = A else '0';
  process (clk)
    package proc_inst is new work.r2sc_gen_pkg generic map (N => 5);
    variable n : cnt_t := K;
  begin
    if rising_edge(clk) then n := inc(n); noop; end if;
  end process;
end architecture;
