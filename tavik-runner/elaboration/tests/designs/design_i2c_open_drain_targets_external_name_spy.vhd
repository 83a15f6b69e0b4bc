library ieee;
use ieee.std_logic_1164.all;

package i2c_types is
  type state_t is (IDLE, ADDRESS, ACK_ADDR, RX_DATA, ACK_DATA, TX_DATA, WAIT_ACK);
  type mem_t is array (0 to 15) of std_logic_vector(7 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.i2c_types.all;

entity i2c_target is
  generic (ADDR : std_logic_vector(6 downto 0));
  port (scl : in std_logic; sda : inout std_logic);
end entity;

architecture model of i2c_target is
  signal state : state_t := IDLE;
  signal mem : mem_t := (others => x"00");
  signal sda_drive : std_logic := 'Z';
begin
  sda <= sda_drive;

  process
    variable sh : std_logic_vector(7 downto 0);
    variable ptr : natural range 0 to 15 := 0;
    variable first : boolean;
    variable rw : std_logic;
    variable stopped : boolean;
  begin
    -- start condition: sda falls while scl high
    wait until falling_edge(sda) and to_x01(scl) = '1';
    state <= ADDRESS;
    report mem'path_name & " start";
    for i in 7 downto 0 loop
      wait until rising_edge(scl);
      sh(i) := to_x01(sda);
    end loop;
    rw := sh(0);
    if sh(7 downto 1) /= ADDR then
      state <= IDLE;
      report "not addressed: " & to_hstring(sh(7 downto 1));
    else
      wait until falling_edge(scl);
      state <= ACK_ADDR;
      sda_drive <= '0';
      wait until falling_edge(scl);
      sda_drive <= 'Z';
      first := true;
      if rw = '0' then
        state <= RX_DATA;
        loop
          -- a stop (sda rises while scl high) or the next byte
          for i in 7 downto 0 loop
            wait until rising_edge(scl);
            sh(i) := to_x01(sda);
            if i = 7 then
              wait until falling_edge(scl) or rising_edge(sda);
              stopped := to_x01(scl) = '1';
              exit when stopped;
            end if;
          end loop;
          exit when stopped;
          if first then
            ptr := to_integer(unsigned(sh(3 downto 0)));
            first := false;
          else
            mem(ptr) <= sh;
            ptr := (ptr + 1) mod 16;
          end if;
          wait until falling_edge(scl);
          state <= ACK_DATA;
          sda_drive <= '0';
          wait until falling_edge(scl);
          sda_drive <= 'Z';
          state <= RX_DATA;
        end loop;
      else
        state <= TX_DATA;
        loop
          for i in 7 downto 0 loop
            sda_drive <= '0' when mem(ptr)(i) = '0' else 'Z';
            wait until falling_edge(scl);
          end loop;
          sda_drive <= 'Z';
          state <= WAIT_ACK;
          wait until rising_edge(scl);
          ptr := (ptr + 1) mod 16;
          exit when to_x01(sda) = '1';   -- nack ends the read
          wait until falling_edge(scl);
          state <= TX_DATA;
        end loop;
      end if;
    end if;
    state <= IDLE;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.i2c_types.all;

entity tb is
end entity;

architecture test of tb is
  constant T : time := 100 ns;
  signal scl, sda : std_logic;
  signal scl_drive, sda_drive : std_logic := 'Z';
  signal stop : boolean := false;
begin
  -- open-drain bus with pull-ups
  scl <= 'H';
  sda <= 'H';
  scl <= scl_drive;
  sda <= sda_drive;

  t0 : entity work.i2c_target generic map (ADDR => "1010001") port map (scl, sda);
  t1 : entity work.i2c_target generic map (ADDR => "0110000") port map (scl, sda);

  spy : block
    alias st0 is << signal .tb.t0.state : state_t >>;
    alias mem1 is << signal .tb.t1.mem : mem_t >>;
    signal st0_copy : state_t;
  begin
    st0_copy <= st0;
    process
    begin
      report "t0 " & state_t'image(st0_copy);
      wait on st0_copy;
    end process;
    process
    begin
      wait until stop;
      report "t1 mem(3..5) " & to_hstring(mem1(3)) & " " & to_hstring(mem1(4)) & " " & to_hstring(mem1(5));
      wait;
    end process;
  end block;

  host : process
    procedure start_cond is
    begin
      sda_drive <= 'Z';
      scl_drive <= 'Z';
      wait for T;
      sda_drive <= '0';
      wait for T;
      scl_drive <= '0';
      wait for T;
    end procedure;
    procedure stop_cond is
    begin
      sda_drive <= '0';
      wait for T;
      scl_drive <= 'Z';
      wait for T;
      sda_drive <= 'Z';
      wait for T;
    end procedure;
    procedure send_byte(b : std_logic_vector(7 downto 0); ack : out boolean) is
    begin
      for i in 7 downto 0 loop
        sda_drive <= '0' when b(i) = '0' else 'Z';
        wait for T;
        scl_drive <= 'Z';
        wait for T;
        scl_drive <= '0';
      end loop;
      sda_drive <= 'Z';
      wait for T;
      scl_drive <= 'Z';
      wait for T / 2;
      ack := to_x01(sda) = '0';
      wait for T / 2;
      scl_drive <= '0';
      wait for T;
    end procedure;
    procedure recv_byte(b : out std_logic_vector(7 downto 0); last : boolean) is
    begin
      sda_drive <= 'Z';
      for i in 7 downto 0 loop
        wait for T;
        scl_drive <= 'Z';
        wait for T / 2;
        b(i) := to_x01(sda);
        wait for T / 2;
        scl_drive <= '0';
      end loop;
      sda_drive <= 'Z' when last else '0';
      wait for T;
      scl_drive <= 'Z';
      wait for T;
      scl_drive <= '0';
      sda_drive <= 'Z';
      wait for T;
    end procedure;
    variable ack : boolean;
    variable b : std_logic_vector(7 downto 0);
  begin
    wait for T;
    report "bus idle: scl=" & std_logic'image(scl) & " sda=" & std_logic'image(sda) & " x01 " & std_logic'image(to_x01(sda));
    -- write 3 bytes to t1 at 3
    start_cond;
    send_byte("0110000" & '0', ack);
    report "t1 addr ack " & boolean'image(ack);
    send_byte(x"03", ack);
    for k in 0 to 2 loop
      send_byte(std_logic_vector(to_unsigned(16#C1# + 17 * k, 8)), ack);
      assert ack report "data nack" severity error;
    end loop;
    stop_cond;
    -- address no one
    start_cond;
    send_byte("1111111" & '0', ack);
    report "nobody acks: " & boolean'image(not ack);
    stop_cond;
    -- write pointer then read 2 bytes back from t1
    start_cond;
    send_byte("0110000" & '0', ack);
    send_byte(x"04", ack);
    stop_cond;
    start_cond;
    send_byte("0110000" & '1', ack);
    recv_byte(b, false);
    report "read " & to_hstring(b);
    recv_byte(b, true);
    report "read " & to_hstring(b);
    stop_cond;
    -- t0 at a glance
    start_cond;
    send_byte("1010001" & '0', ack);
    report "t0 ack " & boolean'image(ack) & " sda stable " & boolean'image(sda'stable(T)) & " last_event " & time'image(sda'last_event);
    stop_cond;
    report "done at " & time'image(now);
    stop <= true;
    wait;
  end process;
end architecture;
