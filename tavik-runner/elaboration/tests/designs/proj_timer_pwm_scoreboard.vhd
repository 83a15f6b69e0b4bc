library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library periph_lib;
use periph_lib.wb_pkg.all;
use periph_lib.timer_pkg.all;
library verif_lib;
use verif_lib.scoreboard_pkg.all;
use verif_lib.wb_bfm_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant PERIOD   : time := 20 ns;
  constant CHANNELS : positive := 4;
  type count_array_t is array (0 to CHANNELS - 1) of natural;

  signal clk     : std_logic := '0';
  signal rst     : std_logic := '1';
  signal m2s     : wb_m2s_t := WB_IDLE;
  signal s2m     : wb_s2m_t;
  signal pwm     : std_logic_vector(CHANNELS - 1 downto 0);
  signal irq     : std_logic;
  signal periods : count_array_t;
  signal done    : boolean := false;

  type channel_cfg_t is record
    cmp    : natural;
    invert : boolean;
  end record;
  type channel_cfg_array_t is array (0 to CHANNELS - 1) of channel_cfg_t;

  type phase_t is record
    presc    : natural;
    top      : natural;
    channels : channel_cfg_array_t;
    count    : positive;        -- periods to check on each channel that toggles
  end record;
  type phase_array_t is array (natural range <>) of phase_t;

  constant PHASES : phase_array_t := (
    (presc => 1, top => 9, count => 5,
     channels => ((3, false), (5, true), (0, false), (10, false))),
    (presc => 0, top => 24, count => 4,
     channels => ((12, false), (24, false), (7, true), (1, false))),
    (presc => 4, top => 3, count => 6,
     channels => ((1, false), (2, false), (3, false), (2, true)))
  );

  -- Whether a channel's output changes at all, and its high time in cycles.
  function toggles(p : phase_t; ch : natural) return boolean is
  begin
    return p.channels(ch).cmp > 0 and p.channels(ch).cmp <= p.top;
  end function;

  function high_cycles(p : phase_t; ch : natural) return natural is
  begin
    if p.channels(ch).invert then
      return (p.top + 1 - p.channels(ch).cmp) * (p.presc + 1);
    end if;
    return p.channels(ch).cmp * (p.presc + 1);
  end function;
begin
  clk <= not clk after PERIOD / 2 when not done;

  dut : entity periph_lib.timer_pwm
    generic map (CHANNELS => CHANNELS)
    port map (clk => clk, rst => rst, wbi => m2s, wbo => s2m, pwm => pwm, irq => irq);

  monitors : for i in 0 to CHANNELS - 1 generate
    mon : entity verif_lib.pwm_monitor
      generic map (CH => i)
      port map (pwm => pwm(i), periods => periods(i));
  end generate;

  stimulus : process
    variable ctrl   : std_logic_vector(31 downto 0);
    variable data   : std_logic_vector(31 downto 0);
    variable target : count_array_t;
    variable errors : natural := 0;
    variable irqs   : natural := 0;
    variable t0     : time;
    variable drained  : boolean_vector(0 to CHANNELS - 1);
    variable all_seen : boolean;
  begin
    wait for 3 * PERIOD;
    rst <= '0';
    wait until rising_edge(clk);
    wb_read(REG_PERIOD, data, clk, m2s, s2m);
    report "PERIOD after reset x" & to_hstring(data);

    for ph in PHASES'range loop
      wb_write(REG_CTRL, x"00000000", clk, m2s, s2m);
      wb_write(REG_PRESC, std_logic_vector(to_unsigned(PHASES(ph).presc, 32)), clk, m2s, s2m);
      wb_write(REG_PERIOD, std_logic_vector(to_unsigned(PHASES(ph).top, 32)), clk, m2s, s2m);
      ctrl := (CTRL_ENABLE => '1', others => '0');
      for ch in 0 to CHANNELS - 1 loop
        wb_write(reg_cmp(ch), std_logic_vector(to_unsigned(PHASES(ph).channels(ch).cmp, 32)), clk, m2s, s2m);
        ctrl(CTRL_CH_EN'low + ch) := '1';
        if PHASES(ph).channels(ch).invert then
          ctrl(CTRL_INVERT'low + ch) := '1';
        end if;
        target(ch) := periods(ch);
        if toggles(PHASES(ph), ch) then
          -- The first period seen spans the gap since the last phase.
          if periods(ch) > 0 or ph > 0 then
            sb.settle(ch, 1);
            target(ch) := target(ch) + 1;
          end if;
          sb.expect(ch, (PHASES(ph).top + 1) * (PHASES(ph).presc + 1) * PERIOD,
                    high_cycles(PHASES(ph), ch) * PERIOD, PHASES(ph).count);
          target(ch) := target(ch) + PHASES(ph).count;
        else
          sb.settle(ch, 0);
        end if;
      end loop;
      wb_write(REG_CTRL, ctrl, clk, m2s, s2m);
      -- Each channel, once it has shown its periods, lets the rest go by until the next phase.
      drained := (others => false);
      loop
        all_seen := true;
        for ch in 0 to CHANNELS - 1 loop
          if periods(ch) >= target(ch) then
            if not drained(ch) then
              sb.settle(ch, natural'high);
              drained(ch) := true;
            end if;
          else
            all_seen := false;
          end if;
        end loop;
        exit when all_seen;
        wait on periods for 100 us;
      end loop;
      for ch in 0 to CHANNELS - 1 loop
        if sb.pending(ch) /= 0 then
          errors := errors + 1;
          report "phase " & integer'image(ph) & " channel " & integer'image(ch) & ": "
            & integer'image(sb.pending(ch)) & " periods not seen" severity error;
        end if;
      end loop;
      report "phase " & integer'image(ph) & " done at " & time'image(now) & ": " & sb.summary
        & ", outputs " & to_string(pwm);
    end loop;

    -- One shot: the counter runs to the top once and stops.
    wb_write(REG_CTRL, x"00000000", clk, m2s, s2m);
    wb_write(REG_STATUS, x"00000001", clk, m2s, s2m);
    wb_write(REG_PRESC, x"00000002", clk, m2s, s2m);
    wb_write(REG_PERIOD, x"00000007", clk, m2s, s2m);
    t0 := now;
    wb_write(REG_CTRL, (CTRL_ENABLE => '1', CTRL_ONE_SHOT => '1', CTRL_IRQ_EN => '1', others => '0'),
             clk, m2s, s2m);
    wait until irq = '1' for 10 us;
    report "one shot: irq " & std_logic'image(irq) & " after " & integer'image((now - t0) / PERIOD) & " cycles";
    wait for 40 * PERIOD;
    wb_read(REG_STATUS, data, clk, m2s, s2m);
    report "one shot: status x" & to_hstring(data);
    wb_read(REG_COUNT, data, clk, m2s, s2m);
    report "one shot: count " & integer'image(to_integer(unsigned(data)));

    -- Periodic interrupts, served by clearing the flag.
    wb_write(REG_CTRL, x"00000000", clk, m2s, s2m);
    wb_write(REG_STATUS, x"00000001", clk, m2s, s2m);
    wb_write(REG_PRESC, x"00000000", clk, m2s, s2m);
    wb_write(REG_PERIOD, x"00000031", clk, m2s, s2m);
    wb_write(REG_CTRL, (CTRL_ENABLE => '1', CTRL_IRQ_EN => '1', others => '0'), clk, m2s, s2m);
    t0 := now;
    while irqs < 5 loop
      wait until irq = '1';
      irqs := irqs + 1;
      report "irq " & integer'image(irqs) & " at +" & integer'image((now - t0) / PERIOD) & " cycles";
      wb_write(REG_STATUS, x"00000001", clk, m2s, s2m);
    end loop;

    report "scoreboard: " & sb.summary & "; errors " & integer'image(errors);
    assert sb.mismatched = 0 and sb.unexpected = 0 report "scoreboard failures" severity error;
    done <= true;
    wait;
  end process;
end architecture;
