-- A VGA-style timing generator with the mode as generics (active, front porch, sync, back porch per
-- axis and sync polarity), horizontal and vertical counters, and a bench that instantiates two small
-- modes with `for generate` over a table and measures the periods and pulse widths of the syncs.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity vga_timing is
  generic (H_ACTIVE, H_FRONT, H_SYNC, H_BACK : positive;
           V_ACTIVE, V_FRONT, V_SYNC, V_BACK : positive;
           SYNC_ACTIVE_LOW : boolean := true);
  port (clk, rst : in std_logic;
        hsync, vsync, blank : out std_logic;
        x : out natural range 0 to H_ACTIVE + H_FRONT + H_SYNC + H_BACK - 1;
        y : out natural range 0 to V_ACTIVE + V_FRONT + V_SYNC + V_BACK - 1;
        frame_start : out std_logic);
end entity;

architecture rtl of vga_timing is
  constant H_TOTAL : positive := H_ACTIVE + H_FRONT + H_SYNC + H_BACK;
  constant V_TOTAL : positive := V_ACTIVE + V_FRONT + V_SYNC + V_BACK;
  function level(active_low : boolean) return std_logic is
  begin
    if active_low then return '0'; end if;
    return '1';
  end function;
  constant ACTIVE_LEVEL : std_logic := level(SYNC_ACTIVE_LOW);
  signal hc : natural range 0 to H_TOTAL - 1 := 0;
  signal vc : natural range 0 to V_TOTAL - 1 := 0;
begin
  counters : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        hc <= 0;
        vc <= 0;
      elsif hc = H_TOTAL - 1 then
        hc <= 0;
        if vc = V_TOTAL - 1 then vc <= 0; else vc <= vc + 1; end if;
      else
        hc <= hc + 1;
      end if;
    end if;
  end process;

  outputs : process (clk)
    variable in_h_sync, in_v_sync : boolean;
  begin
    if rising_edge(clk) then
      in_h_sync := hc >= H_ACTIVE + H_FRONT and hc < H_ACTIVE + H_FRONT + H_SYNC;
      in_v_sync := vc >= V_ACTIVE + V_FRONT and vc < V_ACTIVE + V_FRONT + V_SYNC;
      hsync <= ACTIVE_LEVEL when in_h_sync else not ACTIVE_LEVEL;
      vsync <= ACTIVE_LEVEL when in_v_sync else not ACTIVE_LEVEL;
      blank <= '0' when hc < H_ACTIVE and vc < V_ACTIVE else '1';
      frame_start <= '1' when hc = 0 and vc = 0 else '0';
      x <= hc;
      y <= vc;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  type mode_t is record
    name : string(1 to 6);
    h_active, h_front, h_sync, h_back : positive;
    v_active, v_front, v_sync, v_back : positive;
    low : boolean;
    clk_period : time;
  end record;
  type mode_list is array (natural range <>) of mode_t;
  constant MODES : mode_list := (
    ("tiny-a", 16, 2, 4, 3, 6, 1, 2, 1, true, 10 ns),
    ("tiny-b", 24, 4, 6, 2, 4, 2, 1, 3, false, 8 ns));

  function to_bit(b : boolean) return bit is
  begin
    if b then return '1'; end if;
    return '0';
  end function;

  signal rst : std_logic := '1';
  signal done : std_logic_vector(MODES'range) := (others => '0');
begin
  rst <= '0' after 25 ns;

  modes_gen : for m in MODES'range generate
    constant MODE : mode_t := MODES(m);
    constant H_TOTAL : positive := MODE.h_active + MODE.h_front + MODE.h_sync + MODE.h_back;
    constant V_TOTAL : positive := MODE.v_active + MODE.v_front + MODE.v_sync + MODE.v_back;
    constant SYNC_LEVEL : std_logic := to_stdulogic(to_bit(not MODE.low));
    signal clk : std_logic := '0';
    signal hsync, vsync, blank, frame_start : std_logic;
    signal x : natural range 0 to H_TOTAL - 1;
    signal y : natural range 0 to V_TOTAL - 1;
    signal active_pixels : natural := 0;
  begin
    clk <= not clk after MODE.clk_period / 2 when done(m) = '0' else '0';

    dut : entity work.vga_timing
      generic map (MODE.h_active, MODE.h_front, MODE.h_sync, MODE.h_back,
                   MODE.v_active, MODE.v_front, MODE.v_sync, MODE.v_back, MODE.low)
      port map (clk, rst, hsync, vsync, blank, x, y, frame_start);

    count_pixels : process (clk)
    begin
      if rising_edge(clk) and blank = '0' then
        active_pixels <= active_pixels + 1;
      end if;
    end process;

    measure : process
      variable t0, t1, t2 : time;
      variable pixels_before : natural;
    begin
      -- horizontal: period between sync starts, width of the pulse
      wait until hsync = SYNC_LEVEL;
      t0 := now;
      wait until hsync /= SYNC_LEVEL;
      t1 := now;
      wait until hsync = SYNC_LEVEL;
      t2 := now;
      assert t2 - t0 = H_TOTAL * MODE.clk_period
        report MODE.name & ": line period " & time'image(t2 - t0) severity error;
      assert t1 - t0 = MODE.h_sync * MODE.clk_period
        report MODE.name & ": hsync width " & time'image(t1 - t0) severity error;
      -- vertical: from one frame start to the next
      wait until rising_edge(clk) and frame_start = '1';
      t0 := now;
      pixels_before := active_pixels;
      wait until vsync = SYNC_LEVEL;
      t1 := now;
      wait until vsync /= SYNC_LEVEL;
      assert now - t1 = MODE.v_sync * H_TOTAL * MODE.clk_period
        report MODE.name & ": vsync width " & time'image(now - t1) severity error;
      wait until rising_edge(clk) and frame_start = '1';
      t2 := now;
      assert t2 - t0 = H_TOTAL * V_TOTAL * MODE.clk_period
        report MODE.name & ": frame period " & time'image(t2 - t0) severity error;
      assert active_pixels - pixels_before = MODE.h_active * MODE.v_active
        report MODE.name & ": active pixels " & integer'image(active_pixels - pixels_before) severity error;
      report MODE.name & ": line " & time'image(H_TOTAL * MODE.clk_period) & ", frame "
             & time'image(t2 - t0) & ", " & integer'image(active_pixels - pixels_before) & " pixels";
      done(m) <= '1';
      wait;
    end process;
  end generate;

  finish : process
  begin
    wait until done = (done'range => '1');
    report "all modes measured";
    wait;
  end process;
end architecture;
