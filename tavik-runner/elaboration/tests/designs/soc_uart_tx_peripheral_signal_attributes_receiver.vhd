library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive);
  port (clk, rst : in std_logic; we : in std_logic; wdata : in std_logic_vector(7 downto 0);
        busy : out std_logic; tx : out std_logic);
end entity;

architecture rtl of uart_tx is
  type st_t is (IDLE, START, DATA, STOP);
  signal st    : st_t := IDLE;
  signal shreg : std_logic_vector(7 downto 0);
  signal bitn  : natural range 0 to 7;
  signal cnt   : natural range 0 to CLKS_PER_BIT - 1;
begin
  busy <= '0' when st = IDLE else '1';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        st <= IDLE;
        tx <= '1';
      else
        case st is
          when IDLE =>
            tx <= '1';
            if we = '1' then
              shreg <= wdata;
              st    <= START;
              cnt   <= 0;
            end if;
          when START =>
            tx <= '0';
            if cnt = CLKS_PER_BIT - 1 then
              cnt <= 0; bitn <= 0; st <= DATA;
            else
              cnt <= cnt + 1;
            end if;
          when DATA =>
            tx <= shreg(bitn);
            if cnt = CLKS_PER_BIT - 1 then
              cnt <= 0;
              if bitn = 7 then
                st <= STOP;
              else
                bitn <= bitn + 1;
              end if;
            else
              cnt <= cnt + 1;
            end if;
          when STOP =>
            tx <= '1';
            if cnt = CLKS_PER_BIT - 1 then
              st <= IDLE;
            else
              cnt <= cnt + 1;
            end if;
        end case;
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
  constant CLK_PERIOD : time := 10 ns;
  constant CPB        : positive := 8;
  constant BIT_TIME   : time := CPB * CLK_PERIOD;
  constant MSG        : string := "Hi!";
  signal clk, rst     : std_logic := '1';
  signal we, busy, tx : std_logic := '0';
  signal wdata        : std_logic_vector(7 downto 0);
  signal done         : boolean := false;
begin
  clk <= not clk after CLK_PERIOD / 2 when not done;

  dut : entity work.uart_tx generic map (CPB) port map (clk, rst, we, wdata, busy, tx);

  writer : process
  begin
    wait for 3 * CLK_PERIOD;
    rst <= '0';
    for i in MSG'range loop
      wait until rising_edge(clk) and busy = '0';
      we    <= '1';
      wdata <= std_logic_vector(to_unsigned(character'pos(MSG(i)), 8));
      wait until rising_edge(clk);
      we <= '0';
      wait until rising_edge(clk) and busy = '0';
    end loop;
    wait;
  end process;

  receiver : process
    variable b    : std_logic_vector(7 downto 0);
    variable text : string(MSG'range);
    variable t0   : time;
  begin
    wait until rst = '0';
    for i in MSG'range loop
      wait until falling_edge(tx);
      t0 := now;
      wait for BIT_TIME / 2;
      assert tx = '0' report "start bit lost" severity error;
      assert tx'stable(BIT_TIME / 2 - 1 ns) report "glitch in start bit" severity error;
      for k in 0 to 7 loop
        wait for BIT_TIME;
        b(k) := tx;
        assert tx'last_event >= BIT_TIME / 2 report "bit " & integer'image(k) & " not centred" severity error;
      end loop;
      wait for BIT_TIME;
      assert tx = '1' report "stop bit missing" severity error;
      text(i) := character'val(to_integer(unsigned(b)));
      report "got '" & text(i) & "' (" & to_hstring(b) & ") frame " & time'image(now - t0)
        & ", quiet " & boolean'image(tx'quiet(BIT_TIME / 4));
    end loop;
    assert text = MSG report "received " & text severity error;
    report "message " & text;
    done <= true;
    std.env.finish;
  end process;

  delayed_check : process (tx'delayed(BIT_TIME))
  begin
    if tx'delayed(BIT_TIME) = '0' and tx'delayed(BIT_TIME)'event and now < 200 ns then
      report "delayed start edge at " & time'image(now);
    end if;
  end process;
end architecture;
