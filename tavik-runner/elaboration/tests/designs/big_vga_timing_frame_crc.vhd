-- A VGA timing generator with generic porches and sync widths, a pattern generator (colour bars, a
-- gradient and a box moving each frame) and a CRC-32 of each frame's active pixels, checked against a
-- model that walks the frame pixel by pixel, with the sync widths, line lengths and active area measured.
-- FRAMES and the timing generics set the length of the run (640 x 480 timing: H_ACTIVE=640, V_ACTIVE=480).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package video_pkg is
  subtype rgb_t is std_logic_vector(23 downto 0);
  type timing_t is record
    active, front, sync, back : positive;
  end record;
  function total(t : timing_t) return positive;
  function pattern(x, y, frame, width, height : natural) return rgb_t;
  function crc32_update(crc : std_logic_vector(31 downto 0); data : rgb_t) return std_logic_vector;
end package video_pkg;

package body video_pkg is
  function total(t : timing_t) return positive is
  begin
    return t.active + t.front + t.sync + t.back;
  end function;

  function pattern(x, y, frame, width, height : natural) return rgb_t is
    type bars_t is array (0 to 7) of rgb_t;
    constant BARS : bars_t := (x"FFFFFF", x"FFFF00", x"00FFFF", x"00FF00", x"FF00FF", x"FF0000", x"0000FF", x"000000");
    variable c    : rgb_t := BARS((x * 8) / width);
    variable bx   : natural := (frame * 7) mod (width - 16);
    variable by   : natural := (frame * 5) mod (height - 16);
  begin
    c(15 downto 8) := c(15 downto 8) xor std_logic_vector(to_unsigned(y mod 256, 8));
    if x >= bx and x < bx + 16 and y >= by and y < by + 16 then
      c := not c;
    end if;
    return c;
  end function;

  function crc32_update(crc : std_logic_vector(31 downto 0); data : rgb_t) return std_logic_vector is
    variable c : std_logic_vector(31 downto 0) := crc;
  begin
    for i in data'range loop
      if (c(31) xor data(i)) = '1' then
        c := (c(30 downto 0) & '0') xor x"04C11DB7";
      else
        c := c(30 downto 0) & '0';
      end if;
    end loop;
    return c;
  end function;
end package body video_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.video_pkg.all;

entity vga_timing is
  generic (H, V : timing_t);
  port (
    clk, rst     : in std_logic;
    hsync, vsync : out std_logic;
    de           : out std_logic;
    x, y         : out natural;
    frame        : out natural);
end entity vga_timing;

architecture rtl of vga_timing is
  signal hcount : natural range 0 to total(H) - 1 := 0;
  signal vcount : natural range 0 to total(V) - 1 := 0;
  signal frames : natural := 0;
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      if rst = '1' then
        hcount <= 0;
        vcount <= 0;
        frames <= 0;
        hsync <= '1';
        vsync <= '1';
        de <= '0';
      else
        if hcount = total(H) - 1 then
          hcount <= 0;
          if vcount = total(V) - 1 then
            vcount <= 0;
            frames <= frames + 1;
          else
            vcount <= vcount + 1;
          end if;
        else
          hcount <= hcount + 1;
        end if;
        -- Sync pulses are active low.
        if hcount >= H.active + H.front and hcount < H.active + H.front + H.sync then
          hsync <= '0';
        else
          hsync <= '1';
        end if;
        if vcount >= V.active + V.front and vcount < V.active + V.front + V.sync then
          vsync <= '0';
        else
          vsync <= '1';
        end if;
        if hcount < H.active and vcount < V.active then
          de <= '1';
        else
          de <= '0';
        end if;
      end if;
      x <= hcount;
      y <= vcount;
      frame <= frames;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.video_pkg.all;

entity pattern_gen is
  generic (WIDTH, HEIGHT : positive);
  port (
    clk                   : in std_logic;
    hsync_in, vsync_in    : in std_logic;
    de_in                 : in std_logic;
    x, y, frame           : in natural;
    hsync, vsync, de      : out std_logic;
    rgb                   : out rgb_t);
end entity pattern_gen;

architecture rtl of pattern_gen is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      hsync <= hsync_in;
      vsync <= vsync_in;
      de <= de_in;
      if de_in = '1' then
        rgb <= pattern(x, y, frame, WIDTH, HEIGHT);
      else
        rgb <= (others => '0');
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.video_pkg.all;

entity frame_crc is
  port (
    clk       : in std_logic;
    vsync, de : in std_logic;
    rgb       : in rgb_t;
    crc       : out std_logic_vector(31 downto 0);
    done      : out std_logic);
end entity frame_crc;

architecture rtl of frame_crc is
  signal running    : std_logic_vector(31 downto 0) := (others => '1');
  signal last_vsync : std_logic := '1';
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      last_vsync <= vsync;
      done <= '0';
      if last_vsync = '1' and vsync = '0' then
        crc <= not running;
        done <= '1';
        running <= (others => '1');
      elsif de = '1' then
        running <= crc32_update(running, rgb);
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.video_pkg.all;

entity tb is
  generic (
    FRAMES   : positive := 3;
    H_ACTIVE : positive := 48;
    H_FRONT  : positive := 4;
    H_SYNC   : positive := 8;
    H_BACK   : positive := 6;
    V_ACTIVE : positive := 24;
    V_FRONT  : positive := 2;
    V_SYNC   : positive := 2;
    V_BACK   : positive := 4);
end entity tb;

architecture sim of tb is
  constant H : timing_t := (H_ACTIVE, H_FRONT, H_SYNC, H_BACK);
  constant V : timing_t := (V_ACTIVE, V_FRONT, V_SYNC, V_BACK);

  signal clk                   : std_logic := '0';
  signal rst                   : std_logic := '1';
  signal t_hsync, t_vsync, t_de : std_logic;
  signal x, y, frame           : natural;
  signal hsync, vsync, de      : std_logic;
  signal rgb                   : rgb_t;
  signal crc                   : std_logic_vector(31 downto 0);
  signal crc_done              : std_logic;
  signal running               : boolean := true;
begin
  clk <= not clk after 20 ns when running;
  timing : entity work.vga_timing generic map (H => H, V => V)
    port map (clk => clk, rst => rst, hsync => t_hsync, vsync => t_vsync, de => t_de, x => x, y => y, frame => frame);
  generator : entity work.pattern_gen generic map (WIDTH => H_ACTIVE, HEIGHT => V_ACTIVE)
    port map (clk => clk, hsync_in => t_hsync, vsync_in => t_vsync, de_in => t_de, x => x, y => y, frame => frame,
              hsync => hsync, vsync => vsync, de => de, rgb => rgb);
  checksum : entity work.frame_crc port map (clk => clk, vsync => vsync, de => de, rgb => rgb, crc => crc, done => crc_done);

  -- Sync widths, line lengths and the active area, measured in clocks at the output.
  measure : process is
    variable clocks, low, active, lines, active_lines, vsync_clocks : natural := 0;
    variable last_hsync, last_vsync : std_logic := '1';
    variable line_seen, frame_seen  : boolean := false;
    variable errors                 : natural := 0;
  begin
    wait until rising_edge(clk) and vsync = '0';
    wait until rising_edge(clk) and vsync = '1';
    loop
      wait until rising_edge(clk) or not running;
      exit when not running;
      clocks := clocks + 1;
      if hsync = '0' then
        low := low + 1;
      end if;
      if de = '1' then
        active := active + 1;
      end if;
      if vsync = '0' then
        vsync_clocks := vsync_clocks + 1;
      end if;
      if last_hsync = '0' and hsync = '1' then
        if low /= H_SYNC then
          errors := errors + 1;
          report "hsync of " & integer'image(low) & " clocks" severity error;
        end if;
        low := 0;
      end if;
      if last_hsync = '1' and hsync = '0' then
        if line_seen and clocks /= total(H) then
          errors := errors + 1;
          report "line of " & integer'image(clocks) & " clocks" severity error;
        end if;
        if active > 0 then
          active_lines := active_lines + 1;
          if active /= H_ACTIVE then
            errors := errors + 1;
            report "line of " & integer'image(active) & " active pixels" severity error;
          end if;
        end if;
        line_seen := true;
        lines := lines + 1;
        clocks := 0;
        active := 0;
      end if;
      if last_vsync = '1' and vsync = '0' then
        if frame_seen and (active_lines /= V_ACTIVE or lines /= total(V)) then
          errors := errors + 1;
          report "frame of " & integer'image(lines) & " lines, " & integer'image(active_lines) & " active"
            severity error;
        end if;
        frame_seen := true;
        lines := 0;
        active_lines := 0;
      elsif last_vsync = '0' and vsync = '1' then
        if vsync_clocks /= V_SYNC * total(H) then
          errors := errors + 1;
          report "vsync of " & integer'image(vsync_clocks) & " clocks" severity error;
        end if;
        vsync_clocks := 0;
      end if;
      last_hsync := hsync;
      last_vsync := vsync;
    end loop;
    assert errors = 0 report integer'image(errors) & " timing errors" severity error;
    report "timing measured: " & integer'image(errors) & " errors";
    wait;
  end process;

  check : process is
    variable expected : std_logic_vector(31 downto 0);
    variable bad      : natural := 0;
  begin
    wait until falling_edge(clk);
    rst <= '0';
    for f in 0 to FRAMES - 1 loop
      expected := (others => '1');
      for yy in 0 to V_ACTIVE - 1 loop
        for xx in 0 to H_ACTIVE - 1 loop
          expected := crc32_update(expected, pattern(xx, yy, f, H_ACTIVE, V_ACTIVE));
        end loop;
      end loop;
      expected := not expected;
      wait until rising_edge(clk) and crc_done = '1';
      wait until falling_edge(clk);
      if crc /= expected then
        bad := bad + 1;
        report "frame " & integer'image(f) & " crc " & to_hstring(crc) & ", expected " & to_hstring(expected)
          severity error;
      end if;
      report "frame " & integer'image(f) & " crc " & to_hstring(crc);
    end loop;
    assert bad = 0 report integer'image(bad) & " frames differ" severity error;
    report integer'image(FRAMES) & " frames of " & integer'image(H_ACTIVE) & " x " & integer'image(V_ACTIVE)
      & " checked";
    running <= false;
    wait;
  end process;
end architecture sim;
