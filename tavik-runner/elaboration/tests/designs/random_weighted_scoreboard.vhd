-- A protected random generator (uniform, weighted choices) driving a FIFO checked by a protected scoreboard list.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package rand_pkg is
  type weight_vector is array (natural range <>) of natural;
  type rand_t is protected
    procedure init(s1, s2 : positive);
    impure function rand_real return real;
    impure function rand_int(lo, hi : integer) return integer;
    impure function rand_slv(len : positive) return std_logic_vector;
    impure function weighted(w : weight_vector) return natural;
  end protected;

  type scoreboard_t is protected
    procedure push(v : std_logic_vector(7 downto 0));
    procedure check(v : std_logic_vector(7 downto 0));
    impure function passed return natural;
    impure function failed return natural;
    impure function pending return natural;
  end protected;
end package;

package body rand_pkg is
  type rand_t is protected body
    variable seed1 : positive := 1;
    variable seed2 : positive := 2;

    procedure init(s1, s2 : positive) is
    begin
      seed1 := s1;
      seed2 := s2;
    end procedure;

    impure function rand_real return real is
      variable r : real;
    begin
      uniform(seed1, seed2, r);
      return r;
    end function;

    impure function rand_int(lo, hi : integer) return integer is
    begin
      return lo + integer(trunc(rand_real * real(hi - lo + 1)));
    end function;

    impure function rand_slv(len : positive) return std_logic_vector is
      variable v : std_logic_vector(len - 1 downto 0);
    begin
      for i in v'range loop
        v(i) := '1' when rand_real > 0.5 else '0';
      end loop;
      return v;
    end function;

    impure function weighted(w : weight_vector) return natural is
      variable total : natural := 0;
      variable pick : integer;
    begin
      for i in w'range loop
        total := total + w(i);
      end loop;
      pick := rand_int(0, total - 1);
      for i in w'range loop
        if pick < w(i) then
          return i;
        end if;
        pick := pick - w(i);
      end loop;
      return w'high;
    end function;
  end protected body;

  type scoreboard_t is protected body
    type item_t;
    type item_ptr is access item_t;
    type item_t is record
      value : std_logic_vector(7 downto 0);
      next_item : item_ptr;
    end record;
    variable head, tail : item_ptr := null;
    variable n_pass, n_fail, n_pending : natural := 0;

    procedure push(v : std_logic_vector(7 downto 0)) is
      variable p : item_ptr := new item_t'(value => v, next_item => null);
    begin
      if tail = null then
        head := p;
      else
        tail.next_item := p;
      end if;
      tail := p;
      n_pending := n_pending + 1;
    end procedure;

    procedure check(v : std_logic_vector(7 downto 0)) is
      variable p : item_ptr;
    begin
      if head = null then
        report "unexpected item " & to_hstring(v) severity error;
        n_fail := n_fail + 1;
        return;
      end if;
      if head.value = v then
        n_pass := n_pass + 1;
      else
        report "mismatch: expected " & to_hstring(head.value) & " got " & to_hstring(v) severity error;
        n_fail := n_fail + 1;
      end if;
      p := head;
      head := head.next_item;
      if head = null then
        tail := null;
      end if;
      deallocate(p);
      n_pending := n_pending - 1;
    end procedure;

    impure function passed return natural is begin return n_pass; end function;
    impure function failed return natural is begin return n_fail; end function;
    impure function pending return natural is begin return n_pending; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo is
  generic (DEPTH : positive := 8);
  port (
    clk, rst : in std_logic;
    wr, rd : in std_logic;
    din : in std_logic_vector(7 downto 0);
    dout : out std_logic_vector(7 downto 0);
    full, empty : out std_logic
  );
end entity;

architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(7 downto 0);
  signal mem : mem_t;
  signal wp, rp : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
begin
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  dout <= mem(rp);
  process (clk)
    variable c : integer;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= 0; rp <= 0; count <= 0;
      else
        c := count;
        if wr = '1' and count < DEPTH then
          mem(wp) <= din;
          wp <= (wp + 1) mod DEPTH;
          c := c + 1;
        end if;
        if rd = '1' and count > 0 then
          rp <= (rp + 1) mod DEPTH;
          c := c - 1;
        end if;
        count <= c;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rand_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, wr, rd, full, empty : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0);
  signal stop : boolean := false;
  shared variable rnd : rand_t;
  shared variable sb : scoreboard_t;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.fifo generic map (DEPTH => 4) port map (clk, rst, wr, rd, din, dout, full, empty);

  process
    variable op : natural;
    variable counts : weight_vector(0 to 2) := (others => 0);
    variable v : std_logic_vector(7 downto 0);
  begin
    rnd.init(17, 4242);
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to 2000 loop
      op := rnd.weighted((5, 4, 1));
      counts(op) := counts(op) + 1;
      wr <= '0';
      rd <= '0';
      if (op = 0 or op = 2) and full = '0' then
        v := rnd.rand_slv(8);
        din <= v;
        wr <= '1';
        sb.push(v);
      end if;
      if (op = 1 or op = 2) and empty = '0' then
        rd <= '1';
        sb.check(dout);
      end if;
      wait until rising_edge(clk);
      wait for 1 ns;
    end loop;
    wr <= '0';
    rd <= '0';
    report "ops " & integer'image(counts(0)) & " " & integer'image(counts(1)) & " " & integer'image(counts(2));
    report "passed " & integer'image(sb.passed) & " failed " & integer'image(sb.failed) & " pending " & integer'image(sb.pending);
    report "sample int " & integer'image(rnd.rand_int(-50, 50)) & " real " & real'image(rnd.rand_real);
    assert sb.failed = 0 severity failure;
    stop <= true;
    wait;
  end process;
end architecture;
