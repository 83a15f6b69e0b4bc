-- A generic FIFO whose pointer, count and word subtypes come from generics and clog2: a scoreboard
-- checks the order, then a word outside its range is an error.
package util_pkg is
  function clog2(n : positive) return natural;
end package;
package body util_pkg is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := 1;
  begin
    while v < n loop v := v * 2; r := r + 1; end loop;
    return r;
  end;
end package body;

use work.util_pkg.all;
entity fifo is
  generic (DEPTH : positive; WIDTH : positive);
  port (
    clk, rst : in bit;
    wr : in boolean; din : in natural range 0 to 2**WIDTH - 1;
    rd : in boolean; dout : out natural range 0 to 2**WIDTH - 1;
    full, empty : out boolean;
    level : out natural range 0 to DEPTH);
end;
architecture rtl of fifo is
  constant AW : natural := clog2(DEPTH);
  subtype word_t is natural range 0 to 2**WIDTH - 1;
  subtype ptr_t is natural range 0 to DEPTH - 1;
  subtype cnt_t is natural range 0 to DEPTH;
  type mem_t is array (ptr_t) of word_t;
  signal mem : mem_t := (others => 0);
  signal wp, rp : ptr_t := 0;
  signal cnt : cnt_t := 0;
  function inc(p : ptr_t) return ptr_t is
  begin
    if p = ptr_t'high then return ptr_t'low; end if;
    return ptr_t'succ(p);
  end;
begin
  full <= cnt = cnt_t'high;
  empty <= cnt = 0;
  level <= cnt;
  dout <= mem(rp);
  process (clk)
    variable n : cnt_t;
  begin
    if clk'event and clk = '1' then
      if rst = '1' then
        wp <= 0; rp <= 0; cnt <= 0;
      else
        n := cnt;
        if wr and cnt /= cnt_t'high then
          mem(wp) <= din; wp <= inc(wp); n := n + 1;
        end if;
        if rd and cnt /= 0 then
          rp <= inc(rp); n := n - 1;
        end if;
        cnt <= n;
      end if;
    end if;
  end process;
  assert 2**AW >= DEPTH report "AW too small" severity failure;
end;

entity tb is end;
use work.util_pkg.all;
architecture sim of tb is
  constant DEPTH : positive := 5;
  constant WIDTH : positive := 4;
  signal clk, rst : bit := '0';
  signal wr, rd, full, empty : boolean := false;
  signal din, dout : natural range 0 to 2**WIDTH - 1 := 0;
  signal level : natural range 0 to DEPTH;
  signal done : boolean := false;
  type q_t is array (0 to 31) of natural;
begin
  clk <= not clk after 5 ns when not done;
  u : entity work.fifo generic map (DEPTH => DEPTH, WIDTH => WIDTH)
    port map (clk, rst, wr, din, rd, dout, full, empty, level);
  process
    variable exp : q_t;
    variable head, tail : natural := 0;
    variable errors : natural := 0;
    procedure tick is
    begin
      wait until clk = '1';
      wait for 1 ns;
    end;
  begin
    rst <= '1'; tick; rst <= '0';
    report "after reset: empty " & boolean'image(empty) & " level " & integer'image(level);
    -- fill beyond full
    for i in 1 to DEPTH + 2 loop
      wr <= true; din <= (i * 7) mod 2**WIDTH;
      if not full then exp(tail) := (i * 7) mod 2**WIDTH; tail := tail + 1; end if;
      tick;
    end loop;
    wr <= false;
    report "full " & boolean'image(full) & " level " & integer'image(level) & " clog2 " & integer'image(clog2(DEPTH));
    -- drain
    while not empty loop
      if dout /= exp(head) then
        errors := errors + 1;
        report "mismatch " & integer'image(dout) & " /= " & integer'image(exp(head)) severity error;
      end if;
      report "pop " & integer'image(dout);
      head := head + 1;
      rd <= true; tick; rd <= false;
    end loop;
    report "drained: level " & integer'image(level) & " errors " & integer'image(errors);
    -- simultaneous read/write keeps the level
    wr <= true; din <= 9; tick;
    wr <= true; rd <= true; din <= 3; tick;
    wr <= false; rd <= false;
    report "level " & integer'image(level) & " dout " & integer'image(dout);
    done <= true;
    din <= 2**WIDTH;
    wait;
  end process;
end;
