library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library can_lib;
use can_lib.can_pkg.all;
library can_vip;
use can_vip.can_frames_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant PERIOD : time := 10 ns;

  constant FRAMES : frame_array_t := (
    data_frame(16#123#, x"DEADBEEF"),
    data_frame(16#7FF#, x"FFFFFFFFFFFFFFFF"),
    data_frame(16#000#, x"0000000000000000"),
    remote_frame(16#555#, 4),
    data_frame(16#0F0#, x""),
    data_frame(16#2AA#, x"0102030405"),
    data_frame(16#3E0#, x"83C1E0F078"),
    data_frame(16#101#, x"55AA")
  );
  -- The bit after start of frame that the channel flips in each frame, or -1.
  type flip_array_t is array (FRAMES'range) of integer;
  constant FLIPS : flip_array_t := (-1, -1, -1, -1, -1, 30, 12, 50);

  signal clk, bit_tick, start, busy : std_logic := '0';
  signal tx_frame, rx_frame : can_frame_t;
  signal tx, rx : std_logic;
  signal valid, stuff_error, form_error : std_logic;
  signal crc_ok : boolean;
  signal stuffed : natural;
  signal flip : std_logic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after PERIOD / 2 when not done;

  ticks : process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) then
      n := (n + 1) mod 4;
      bit_tick <= '1' when n = 0 else '0';
    end if;
  end process;

  transmitter : entity can_lib.can_tx
    port map (clk => clk, bit_tick => bit_tick, start => start, frame => tx_frame, tx => tx, busy => busy,
              stuffed => stuffed);

  rx <= tx xor flip;

  receiver : entity can_lib.can_rx
    port map (clk => clk, bit_tick => bit_tick, rx => rx, frame => rx_frame, valid => valid, crc_ok => crc_ok,
              stuff_error => stuff_error, form_error => form_error);

  stimulus : process
    variable errors : natural := 0;
    variable bit_n  : integer;
  begin
    wait for 20 * 4 * PERIOD;
    for i in FRAMES'range loop
      tx_frame <= FRAMES(i);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk);
      -- Count the bits the transmitter sends, flipping the chosen one.
      bit_n := -1;
      while busy = '1' loop
        wait until rising_edge(clk);
        if bit_tick = '1' then
          bit_n := bit_n + 1;
          flip <= '1' when bit_n = FLIPS(i) else '0';
        end if;
      end loop;
      flip <= '0';
      report "frame " & integer'image(i) & " " & image(FRAMES(i)) & ": crc x"
        & to_hstring("0" & frame_crc(FRAMES(i))) & ", " & integer'image(stuffed) & " stuff bits";
      if stuffed /= stuff_bits(FRAMES(i)) then
        errors := errors + 1;
        report "frame " & integer'image(i) & ": the model counts " & integer'image(stuff_bits(FRAMES(i)))
          & " stuff bits" severity error;
      end if;
      wait for 12 * 4 * PERIOD;
    end loop;
    wait for 20 * 4 * PERIOD;
    report "errors " & integer'image(errors) & " at " & time'image(now);
    done <= true;
    wait;
  end process;

  monitor : process
    variable k : natural := 0;
  begin
    wait until rising_edge(clk) and (valid = '1' or stuff_error = '1');
    if stuff_error = '1' then
      report "received: stuff error";
    else
      report "received " & image(rx_frame) & ", crc " & boolean'image(crc_ok) & ", form error "
        & std_logic'image(form_error);
      if crc_ok and rx_frame /= FRAMES(k) then
        report "frame " & integer'image(k) & " differs from the one sent" severity error;
      end if;
    end if;
    k := k + 1;
  end process;
end architecture;
