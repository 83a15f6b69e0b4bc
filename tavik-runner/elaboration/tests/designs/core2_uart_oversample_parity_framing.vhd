-- UART with 16x oversampling receiver, parity chosen by generate, and framing/parity error flags
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package uart_pkg is
  type parity_t is (NONE, EVEN, ODD);
  type rx_status is record
    data    : std_logic_vector(7 downto 0);
    valid   : std_logic;
    frame_e : std_logic;
    par_e   : std_logic;
  end record;
  function parity_bit(d : std_logic_vector; p : parity_t) return std_logic;
  function frame_bits(p : parity_t) return positive;
end package;

package body uart_pkg is
  function parity_bit(d : std_logic_vector; p : parity_t) return std_logic is
  begin
    if p = ODD then return not (xor d); else return xor d; end if;
  end function;
  function frame_bits(p : parity_t) return positive is
  begin
    if p = NONE then return 10; else return 11; end if;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

entity uart_tx16 is
  generic (PARITY : parity_t := NONE; OVS : positive := 16);
  port (clk, tick : in std_logic; start : in std_logic; data : in std_logic_vector(7 downto 0);
        force_bad_stop : in std_logic := '0'; txd : out std_logic := '1'; busy : out std_logic := '0');
end entity;

architecture rtl of uart_tx16 is
  constant NBITS : positive := frame_bits(PARITY);
begin
  process (clk)
    variable frame : std_logic_vector(NBITS - 1 downto 0);
    variable bitn : natural range 0 to NBITS := NBITS;
    variable sub : natural range 0 to OVS - 1 := 0;
  begin
    if rising_edge(clk) then
      if bitn = NBITS then
        busy <= '0';
        txd <= '1';
        if start = '1' then
          frame := (others => '1');
          frame(0) := '0';
          frame(8 downto 1) := data;
          if PARITY /= NONE then frame(9) := parity_bit(data, PARITY); end if;
          if force_bad_stop = '1' then frame(NBITS - 1) := '0'; end if;
          bitn := 0; sub := 0; busy <= '1';
        end if;
      elsif tick = '1' then
        txd <= frame(bitn);
        if sub = OVS - 1 then
          sub := 0; bitn := bitn + 1;
        else
          sub := sub + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

entity uart_rx16 is
  generic (PARITY : parity_t := NONE; OVS : positive := 16);
  port (clk, tick : in std_logic; rxd : in std_logic; status : out rx_status);
end entity;

architecture rtl of uart_rx16 is
  type st_t is (IDLE, START, DATA, PAR, STOP);
  signal st : st_t := IDLE;
  signal sync : std_logic_vector(1 downto 0) := "11";
  signal sub : natural range 0 to OVS - 1 := 0;
  signal bitn : natural range 0 to 7 := 0;
  signal sh : std_logic_vector(7 downto 0);
  signal par_ok : std_logic := '1';
begin
  process (clk)
    constant MID : natural := OVS / 2 - 1;
  begin
    if rising_edge(clk) then
      status.valid <= '0';
      if tick = '1' then
        sync <= sync(0) & rxd;
        case st is
          when IDLE =>
            if sync(1) = '0' then st <= START; sub <= 0; end if;
          when START =>
            if sub = MID then
              if sync(1) = '0' then st <= DATA; bitn <= 0; else st <= IDLE; end if;
              sub <= 0;
            else
              sub <= sub + 1;
            end if;
          when DATA | PAR | STOP =>
            if sub = OVS - 1 then
              sub <= 0;
              if st = DATA then
                sh <= sync(1) & sh(7 downto 1);
                if bitn = 7 then
                  st <= PAR when PARITY /= NONE else STOP;
                else
                  bitn <= bitn + 1;
                end if;
              elsif st = PAR then
                par_ok <= '1' when sync(1) = parity_bit(sh, PARITY) else '0';
                st <= STOP;
              else
                status.data <= sh;
                status.valid <= '1';
                status.frame_e <= not sync(1);
                status.par_e <= not par_ok;
                par_ok <= '1';
                st <= IDLE;
              end if;
            else
              sub <= sub + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal tick : std_logic := '0';
  signal running : boolean := true;
  type lane_status is array (parity_t) of rx_status;
  signal st : lane_status;
  signal line : std_logic_vector(0 to 2);
  signal busy : std_logic_vector(0 to 2);
  signal start, bad_stop : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := x"00";
  signal flip : std_logic_vector(0 to 2) := "000";
  signal count : natural := 0;
begin
  clk <= not clk after 5 ns when running;
  -- one oversampling tick every second clock
  tick <= not tick when rising_edge(clk);

  lanes : for p in parity_t generate
    constant K : natural := parity_t'pos(p);
    signal wire : std_logic;
  begin
    tx : entity work.uart_tx16 generic map (PARITY => p, OVS => 8)
      port map (clk => clk, tick => tick, start => start, data => data, force_bad_stop => bad_stop,
                txd => line(K), busy => busy(K));
    -- a glitch injector flips the line while flip is set
    wire <= line(K) xor flip(K);
    rx : entity work.uart_rx16 generic map (PARITY => p, OVS => 8)
      port map (clk => clk, tick => tick, rxd => wire, status => st(p));
    log : process (clk)
    begin
      if rising_edge(clk) and st(p).valid = '1' then
        report parity_t'image(p) & " lane: " & to_hstring(st(p).data) & " frame_e=" & to_string(st(p).frame_e)
          & " par_e=" & to_string(st(p).par_e);
      end if;
    end process;
  end generate;

  process
    procedure send(b : std_logic_vector(7 downto 0); bad : std_logic := '0') is
    begin
      data <= b; bad_stop <= bad;
      wait until rising_edge(clk);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk);
      wait until busy = "000";
      for i in 1 to 40 loop
        wait until rising_edge(clk);
      end loop;
    end procedure;
  begin
    for i in 1 to 20 loop
      wait until rising_edge(clk);
    end loop;
    send(x"A7");
    send(x"3C");
    -- corrupt one data bit on the parity lanes only (the NONE lane sees no change)
    data <= x"81";
    wait until rising_edge(clk);
    start <= '1';
    wait until rising_edge(clk);
    start <= '0';
    wait for 16 * 3 * 10 ns + 8 * 10 ns;
    flip <= "011";
    wait for 16 * 10 ns;
    flip <= "000";
    wait until busy = "000";
    for i in 1 to 40 loop
      wait until rising_edge(clk);
    end loop;
    send(x"5E", '1');
    running <= false;
    wait;
  end process;
end architecture;
