-- Synchronous first-word-fall-through FIFO with almost-full/almost-empty thresholds, depth from math_real,
-- checked against a reference queue kept in a protected type.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity sync_fifo is
  generic (DEPTH : positive := 6; WIDTH : positive := 10; ALMOST : natural := 2);
  port (clk, srst : in std_logic;
        wr : in std_logic; din : in std_logic_vector(WIDTH - 1 downto 0);
        rd : in std_logic; dout : out std_logic_vector(WIDTH - 1 downto 0);
        full, empty, almost_full, almost_empty : out std_logic;
        level : out natural range 0 to DEPTH);
end entity;

architecture rtl of sync_fifo is
  constant AW : positive := integer(ceil(log2(real(DEPTH))));
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;

  function advance(p : natural) return natural is
  begin
    if p = DEPTH - 1 then return 0; end if;
    return p + 1;
  end function;
begin
  assert 2 ** AW >= DEPTH and 2 ** (AW - 1) < DEPTH report "address width" severity failure;
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  almost_full <= '1' when count >= DEPTH - ALMOST else '0';
  almost_empty <= '1' when count <= ALMOST else '0';
  level <= count;
  dout <= mem(rp);

  process (clk)
    variable do_wr, do_rd : boolean;
  begin
    if rising_edge(clk) then
      if srst = '1' then
        wp <= 0; rp <= 0; count <= 0;
      else
        do_wr := wr = '1' and count < DEPTH;
        do_rd := rd = '1' and count > 0;
        if do_wr then
          mem(wp) <= din;
          wp <= advance(wp);
        end if;
        if do_rd then
          rp <= advance(rp);
        end if;
        if do_wr and not do_rd then
          count <= count + 1;
        elsif do_rd and not do_wr then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type queue_t is protected
    procedure push(v : natural);
    impure function pop return natural;
    impure function size return natural;
  end protected;
  type queue_t is protected body
    type store_t is array (0 to 63) of natural;
    variable store : store_t;
    variable head, tail, n : natural := 0;
    procedure push(v : natural) is begin store(tail) := v; tail := (tail + 1) mod 64; n := n + 1; end procedure;
    impure function pop return natural is
      variable v : natural;
    begin
      v := store(head); head := (head + 1) mod 64; n := n - 1;
      return v;
    end function;
    impure function size return natural is begin return n; end function;
  end protected body;
  shared variable model : queue_t;

  signal clk : std_logic := '0';
  signal srst : std_logic := '1';
  signal wr, rd, full, empty, afull, aempty : std_logic := '0';
  signal din, dout : std_logic_vector(9 downto 0);
  signal level : natural;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  dut : entity work.sync_fifo generic map (DEPTH => 6, WIDTH => 10, ALMOST => 2)
    port map (clk, srst, wr, din, rd, dout, full, empty, afull, aempty, level);

  process
    variable seed : natural := 12345;
    variable next_value : natural := 1;
    variable errors, max_level, full_cycles : natural := 0;
    variable expected : natural;
  begin
    wait until rising_edge(clk);
    srst <= '0';
    for cycle in 0 to 119 loop
      seed := (seed * 75 + 74) mod 65537;
      -- phases: mostly writes, then mixed, then mostly reads
      if cycle < 40 then
        wr <= '1' when seed mod 4 /= 0 else '0';
        rd <= '1' when seed mod 8 = 0 else '0';
      elsif cycle < 80 then
        wr <= '1' when (seed / 4) mod 2 = 0 else '0';
        rd <= '1' when (seed / 8) mod 2 = 0 else '0';
      else
        wr <= '1' when seed mod 5 = 0 else '0';
        rd <= '1';
      end if;
      din <= std_logic_vector(to_unsigned(next_value, 10));
      wait until rising_edge(clk);
      if rd = '1' and empty = '0' then
        expected := model.pop;
        if to_integer(unsigned(dout)) /= expected then
          errors := errors + 1;
          report "cycle " & integer'image(cycle) & " read " & integer'image(to_integer(unsigned(dout)))
            & " expected " & integer'image(expected) severity error;
        end if;
      end if;
      if wr = '1' and full = '0' then
        model.push(next_value);
        next_value := next_value + 1;
      end if;
      if full = '1' then full_cycles := full_cycles + 1; end if;
      if level > max_level then max_level := level; end if;
      wait for 0 ns;
      assert (afull = '1') = (level >= 4) and (aempty = '1') = (level <= 2) report "flags" severity error;
    end loop;
    wait for 1 ns;
    report "written " & integer'image(next_value - 1) & " errors " & integer'image(errors) & " max level "
      & integer'image(max_level) & " full cycles " & integer'image(full_cycles) & " left "
      & integer'image(model.size) & " level " & integer'image(level);
    finished <= true;
    wait;
  end process;
end architecture;
