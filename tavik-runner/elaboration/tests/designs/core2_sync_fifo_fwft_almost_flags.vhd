-- Synchronous FIFO, standard and first-word-fall-through, with almost-full/empty thresholds and a
-- fill-level output; both run the same random push/pop traffic against a reference queue
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sync_fifo is
  generic (DW : positive := 8; DEPTH : positive := 6; AF : natural := 4; AE : natural := 1;
           FWFT : boolean := false);
  port (clk, rst : in std_logic;
        push : in std_logic; din : in std_logic_vector(DW - 1 downto 0);
        pop : in std_logic; dout : out std_logic_vector(DW - 1 downto 0);
        full, empty, almost_full, almost_empty : out std_logic;
        level : out natural range 0 to DEPTH);
end entity;

architecture rtl of sync_fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(DW - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : natural range 0 to DEPTH - 1 := 0;
  signal cnt : natural range 0 to DEPTH := 0;
  signal q : std_logic_vector(DW - 1 downto 0) := (others => '0');

  function next_ptr(p : natural) return natural is
  begin
    if p = DEPTH - 1 then return 0; else return p + 1; end if;
  end function;
begin
  process (clk)
    variable do_push, do_pop : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= 0; rp <= 0; cnt <= 0;
      else
        do_pop := pop = '1' and cnt > 0;
        do_push := push = '1' and (cnt < DEPTH or do_pop);
        if do_push then
          mem(wp) <= din;
          wp <= next_ptr(wp);
        end if;
        if do_pop then
          rp <= next_ptr(rp);
          if not FWFT then q <= mem(rp); end if;
        end if;
        if do_push and not do_pop then
          cnt <= cnt + 1;
        elsif do_pop and not do_push then
          cnt <= cnt - 1;
        end if;
      end if;
    end if;
  end process;

  dout <= mem(rp) when FWFT else q;
  full <= '1' when cnt = DEPTH else '0';
  empty <= '1' when cnt = 0 else '0';
  almost_full <= '1' when cnt >= AF else '0';
  almost_empty <= '1' when cnt <= AE else '0';
  level <= cnt;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type flags_t is record
    full, empty, af, ae : std_logic;
  end record;
  type flag_pair is array (boolean) of flags_t;
  type data_pair is array (boolean) of std_logic_vector(7 downto 0);
  type level_pair is array (boolean) of natural;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal push, pop : std_logic := '0';
  signal din : std_logic_vector(7 downto 0) := x"00";
  signal dout : data_pair;
  signal flags : flag_pair;
  signal level : level_pair;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  both : for fw in boolean generate
    u : entity work.sync_fifo generic map (FWFT => fw)
      port map (clk => clk, rst => rst, push => push, din => din, pop => pop, dout => dout(fw),
                full => flags(fw).full, empty => flags(fw).empty, almost_full => flags(fw).af,
                almost_empty => flags(fw).ae, level => level(fw));
  end generate;

  process
    type queue_t is array (0 to 63) of std_logic_vector(7 downto 0);
    variable queue : queue_t;
    variable head, tail : natural := 0;
    variable seed : unsigned(15 downto 0) := x"ACE1";
    variable pending_std : boolean := false;
    variable expect_std : std_logic_vector(7 downto 0);
    variable pushes, pops, full_hits, af_hits : natural := 0;
    variable will_pop, will_push : boolean;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for cycle in 1 to 120 loop
      seed := seed(14 downto 0) & (seed(15) xor seed(13) xor seed(12) xor seed(10));
      -- bursts of pushes in the first half, of pops in the second
      will_push := (seed(1 downto 0) /= "00") = (cycle < 60);
      will_pop := (seed(3 downto 2) = "00") = (cycle < 60);
      push <= '1' when will_push else '0';
      pop <= '1' when will_pop else '0';
      din <= std_logic_vector(seed(11 downto 4));
      wait for 1 ns;
      -- the FWFT output shows the head before the pop
      if flags(true).empty = '0' then
        assert dout(true) = queue(head mod 64) report "fwft head " & to_hstring(dout(true)) severity error;
      end if;
      assert flags(true) = flags(false) and level(true) = level(false) report "flags differ" severity error;
      if flags(false).full = '1' then full_hits := full_hits + 1; end if;
      if flags(false).af = '1' then af_hits := af_hits + 1; end if;
      wait until rising_edge(clk);
      if will_pop and flags(false).empty = '0' then
        expect_std := queue(head mod 64);
        head := head + 1; pops := pops + 1;
        pending_std := true;
      else
        pending_std := false;
      end if;
      if will_push and (flags(false).full = '0' or will_pop) then
        queue(tail mod 64) := din;
        tail := tail + 1; pushes := pushes + 1;
      end if;
      wait for 1 ns;
      if pending_std then
        assert dout(false) = expect_std report "registered output " & to_hstring(dout(false)) & " expected "
          & to_hstring(expect_std) severity error;
      end if;
      assert level(false) = tail - head report "level " & integer'image(level(false)) severity error;
      wait until falling_edge(clk);
    end loop;
    report "pushes " & integer'image(pushes) & " pops " & integer'image(pops) & " full cycles "
      & integer'image(full_hits) & " almost-full cycles " & integer'image(af_hits) & " left "
      & integer'image(level(false));
    running <= false;
    wait;
  end process;
end architecture;
