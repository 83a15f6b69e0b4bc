-- Two peripheral cores: a PS/2 receiver that synchronises the device clock
-- and data into the system clock domain, detects falling edges of the
-- synchronised clock, shifts an 11-bit frame and checks start, odd parity
-- and stop; and an LED matrix scanner that walks rows with a one-hot
-- active-low driver from a frame buffer of a 2-D std_logic array.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ps2_rx is
  port (
    clk, rst : in std_logic;
    ps2_clk, ps2_data : in std_logic;
    code : out std_logic_vector(7 downto 0);
    strobe : out std_logic;
    parity_err, frame_err : out std_logic);
end entity;

architecture rtl of ps2_rx is
  signal c_sync, d_sync : std_logic_vector(2 downto 0) := (others => '1');
  signal shift : std_logic_vector(10 downto 0) := (others => '0');
  signal count : natural range 0 to 11 := 0;
begin
  process (clk)
    variable fall : boolean;
  begin
    if rising_edge(clk) then
      c_sync <= c_sync(1 downto 0) & ps2_clk;
      d_sync <= d_sync(1 downto 0) & ps2_data;
      strobe <= '0';
      if rst = '1' then
        count <= 0;
        parity_err <= '0';
        frame_err <= '0';
      else
        fall := c_sync(2) = '1' and c_sync(1) = '0';
        if fall then
          shift <= d_sync(1) & shift(10 downto 1);
          if count = 10 then
            count <= 0;
            -- the frame now complete: start bit in shift(1), data 2..9, parity 10, stop d_sync(1)
            code <= shift(9 downto 2);
            parity_err <= not (xor shift(10 downto 2));
            frame_err <= shift(1) or not d_sync(1);
            strobe <= '1';
          else
            count <= count + 1;
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package led_pkg is
  type frame_t is array (natural range <>, natural range <>) of std_logic;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.led_pkg.all;

entity led_scanner is
  generic (ROWS : positive := 4; COLS : positive := 5; HOLD : positive := 3);
  port (
    clk, rst : in std_logic;
    frame : in frame_t(0 to ROWS - 1, 0 to COLS - 1);
    row_n : out std_logic_vector(ROWS - 1 downto 0);
    col : out std_logic_vector(COLS - 1 downto 0));
end entity;

architecture rtl of led_scanner is
  signal row : natural range 0 to ROWS - 1 := 0;
  signal hold_cnt : natural range 0 to HOLD - 1 := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        row <= 0;
        hold_cnt <= 0;
      elsif hold_cnt = HOLD - 1 then
        hold_cnt <= 0;
        row <= (row + 1) mod ROWS;
      else
        hold_cnt <= hold_cnt + 1;
      end if;
    end if;
  end process;
  drive : for c in 0 to COLS - 1 generate
    col(c) <= frame(row, c);
  end generate;
  rows_g : for r in 0 to ROWS - 1 generate
    row_n(r) <= '0' when row = r else '1';
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.led_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal ps2_clk, ps2_data : std_logic := 'H';
  signal code : std_logic_vector(7 downto 0);
  signal strobe, perr, ferr : std_logic;
  signal frame : frame_t(0 to 3, 0 to 4);
  signal row_n : std_logic_vector(3 downto 0);
  signal col : std_logic_vector(4 downto 0);
  signal done : boolean := false;
  signal received : natural := 0;
begin
  clk <= not clk after 10 ns when not done;   -- 50 MHz
  rx : entity work.ps2_rx port map (clk, rst, to_x01(ps2_clk), to_x01(ps2_data), code, strobe, perr, ferr);
  scan : entity work.led_scanner port map (clk, rst, frame, row_n, col);

  monitor : process (clk)
  begin
    if rising_edge(clk) and strobe = '1' then
      report "code " & to_hstring(code) & " parity error " & std_logic'image(perr) & " frame error " & std_logic'image(ferr);
      received <= received + 1;
    end if;
  end process;

  device : process
    procedure send(b : std_logic_vector(7 downto 0); bad_parity : boolean := false) is
      variable bits : std_logic_vector(10 downto 0);
      variable p : std_logic;
    begin
      p := not (xor b);
      if bad_parity then p := not p; end if;
      bits := '1' & p & b & '0';
      for i in 0 to 10 loop
        ps2_data <= '0' when bits(i) = '0' else 'H';
        wait for 200 ns;
        ps2_clk <= '0';
        wait for 400 ns;
        ps2_clk <= 'H';
        wait for 200 ns;
      end loop;
      wait for 500 ns;
    end procedure;
  begin
    wait for 55 ns;
    rst <= '0';
    send(x"1C");
    send(x"F0");
    send(x"5A", bad_parity => true);
    wait for 200 ns;
    assert received = 3 report "received " & integer'image(received) severity error;
    done <= true;
    wait;
  end process;

  lights : process
    variable lit : natural := 0;
  begin
    for r in 0 to 3 loop
      for c in 0 to 4 loop
        frame(r, c) <= '1' when (r + c) mod 2 = 0 else '0';
      end loop;
    end loop;
    wait until rst = '0';
    for i in 1 to 12 loop
      wait until falling_edge(clk);
      for r in 0 to 3 loop
        if row_n(r) = '0' then
          for c in 0 to 4 loop
            assert col(c) = frame(r, c) severity error;
          end loop;
        end if;
      end loop;
      if i mod 3 = 0 then
        report "row select " & to_string(row_n) & " columns " & to_string(col);
      end if;
    end loop;
    wait;
  end process;
end architecture;
