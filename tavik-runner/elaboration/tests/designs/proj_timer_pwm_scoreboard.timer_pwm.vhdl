library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;
use work.timer_pkg.all;

-- A timer with PWM channels: the counter steps once every PRESC + 1 cycles from 0 to PERIOD and wraps,
-- setting the overflow flag; channel i is high while the count is below its compare value (inverted
-- when its invert bit is set). In one-shot mode the counter stops at the first wrap.
entity timer_pwm is
  generic (CHANNELS : positive range 1 to 8 := 4);
  port (
    clk  : in  std_logic;
    rst  : in  std_logic;
    wbi  : in  wb_m2s_t;
    wbo  : out wb_s2m_t;
    pwm  : out std_logic_vector(CHANNELS - 1 downto 0);
    irq  : out std_logic
  );
end entity;

architecture rtl of timer_pwm is
  type cmp_array_t is array (0 to CHANNELS - 1) of unsigned(15 downto 0);
  signal ctrl     : std_logic_vector(31 downto 0) := (others => '0');
  signal presc    : unsigned(15 downto 0) := (others => '0');
  signal period   : unsigned(15 downto 0) := x"FFFF";
  signal cmp      : cmp_array_t := (others => (others => '0'));
  signal count    : unsigned(15 downto 0) := (others => '0');
  signal pdiv     : unsigned(15 downto 0) := (others => '0');
  signal overflow : std_logic := '0';
  signal finished : std_logic := '0';
  signal ack      : std_logic := '0';
begin
  wbo.ack <= ack;
  irq     <= overflow and ctrl(CTRL_IRQ_EN);

  outputs : for i in 0 to CHANNELS - 1 generate
    pwm(i) <= '0' when ctrl(CTRL_CH_EN'low + i) = '0' else
              not ctrl(CTRL_INVERT'low + i) when count < cmp(i) else
              ctrl(CTRL_INVERT'low + i);
  end generate;

  process (clk)
    variable sel : natural;
    variable wrap : boolean;
  begin
    if rising_edge(clk) then
      ack <= '0';
      if rst = '1' then
        ctrl     <= (others => '0');
        presc    <= (others => '0');
        period   <= x"FFFF";
        cmp      <= (others => (others => '0'));
        count    <= (others => '0');
        pdiv     <= (others => '0');
        overflow <= '0';
        finished <= '0';
      else
        -- counting
        if ctrl(CTRL_ENABLE) = '1' and finished = '0' then
          if pdiv = presc then
            pdiv <= (others => '0');
            wrap := count >= period;
            if wrap then
              count    <= (others => '0');
              overflow <= '1';
              if ctrl(CTRL_ONE_SHOT) = '1' then
                finished <= '1';
              end if;
            else
              count <= count + 1;
            end if;
          else
            pdiv <= pdiv + 1;
          end if;
        end if;

        -- bus
        if wbi.cyc = '1' and wbi.stb = '1' and ack = '0' then
          ack <= '1';
          sel := to_integer(wbi.adr);
          wbo.dat <= (others => '0');
          if wbi.we = '1' then
            case sel is
              when REG_CTRL =>
                ctrl <= wbi.dat;
                if wbi.dat(CTRL_ENABLE) = '1' and ctrl(CTRL_ENABLE) = '0' then
                  count    <= (others => '0');
                  pdiv     <= (others => '0');
                  finished <= '0';
                end if;
              when REG_PRESC  => presc  <= unsigned(wbi.dat(15 downto 0));
              when REG_PERIOD => period <= unsigned(wbi.dat(15 downto 0));
              when REG_STATUS =>
                if wbi.dat(STATUS_OVERFLOW) = '1' then
                  overflow <= '0';
                end if;
              when others =>
                for i in 0 to CHANNELS - 1 loop
                  if sel = reg_cmp(i) then
                    cmp(i) <= unsigned(wbi.dat(15 downto 0));
                  end if;
                end loop;
            end case;
          else
            case sel is
              when REG_CTRL   => wbo.dat <= ctrl;
              when REG_PRESC  => wbo.dat(15 downto 0) <= std_logic_vector(presc);
              when REG_PERIOD => wbo.dat(15 downto 0) <= std_logic_vector(period);
              when REG_COUNT  => wbo.dat(15 downto 0) <= std_logic_vector(count);
              when REG_STATUS =>
                wbo.dat(STATUS_OVERFLOW) <= overflow;
                wbo.dat(STATUS_DONE)     <= finished;
              when others =>
                for i in 0 to CHANNELS - 1 loop
                  if sel = reg_cmp(i) then
                    wbo.dat(15 downto 0) <= std_logic_vector(cmp(i));
                  end if;
                end loop;
            end case;
          end if;
        end if;
      end if;
    end if;
  end process;
end architecture;
