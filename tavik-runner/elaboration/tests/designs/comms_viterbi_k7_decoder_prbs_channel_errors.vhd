-- A rate 1/2, constraint length 7 convolutional encoder (generators 171 and 133 octal) and a hard-decision
-- Viterbi decoder with add-compare-select per clock, survivor memory and a traceback at the end of a frame.
-- The bench encodes a PRBS-9 frame, flips channel bits at spaced positions and checks the decoded frame.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package conv_pkg is
  constant K       : positive := 7;
  constant NSTATES : positive := 2 ** (K - 1);
  constant G0      : natural := 8#171#;
  constant G1      : natural := 8#133#;
  subtype symbol_t is std_ulogic_vector(1 downto 0);
  type symbol_table_t is array (0 to 2 ** K - 1) of symbol_t;
  function parity(v : natural) return std_ulogic;
  function build_symbols return symbol_table_t;
  constant SYMBOLS : symbol_table_t;
end package;

package body conv_pkg is
  function parity(v : natural) return std_ulogic is
    variable x : unsigned(K - 1 downto 0) := to_unsigned(v, K);
  begin
    return xor x;
  end function;

  function build_symbols return symbol_table_t is
    variable t : symbol_table_t;
  begin
    for r in t'range loop
      t(r) := parity(to_integer(to_unsigned(r, K) and to_unsigned(G0, K)))
              & parity(to_integer(to_unsigned(r, K) and to_unsigned(G1, K)));
    end loop;
    return t;
  end function;

  constant SYMBOLS : symbol_table_t := build_symbols;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.conv_pkg.all;

entity conv_encoder is
  port (clk, rst, valid, bit_in : in std_ulogic; symbol : out symbol_t; symbol_valid : out std_ulogic);
end entity;

architecture rtl of conv_encoder is
  signal state : natural range 0 to NSTATES - 1 := 0;
begin
  process (clk)
    variable r : natural;
  begin
    if rising_edge(clk) then
      symbol_valid <= valid and not rst;
      if rst = '1' then
        state <= 0;
      elsif valid = '1' then
        r := state;
        if bit_in = '1' then
          r := r + NSTATES;
        end if;
        symbol <= SYMBOLS(r);
        state <= r / 2;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv_pkg.all;

entity viterbi_decoder is
  generic (FRAME : positive);
  port (
    clk, rst, valid : in std_ulogic;
    symbol          : in symbol_t;
    finish_frame    : in std_ulogic;
    decoded         : out std_ulogic_vector(0 to FRAME - 1);
    done            : out std_ulogic;
    best_metric     : out natural
  );
end entity;

architecture rtl of viterbi_decoder is
  type metrics_t is array (0 to NSTATES - 1) of natural;
  type survivors_t is array (0 to FRAME - 1) of std_ulogic_vector(0 to NSTATES - 1);
  signal metrics : metrics_t := (0 => 0, others => 1000);
  signal step    : natural range 0 to FRAME := 0;
  signal removed : natural := 0;
begin
  process (clk)
    variable survivors : survivors_t;
    variable next_m    : metrics_t;
    variable m0, m1    : natural;
    variable low       : natural;
    variable s         : natural;
    variable out_bits  : std_ulogic_vector(0 to FRAME - 1);

    function distance(a, b : symbol_t) return natural is
      variable d : natural := 0;
    begin
      for i in a'range loop
        if a(i) /= b(i) then
          d := d + 1;
        end if;
      end loop;
      return d;
    end function;
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        metrics <= (0 => 0, others => 1000);
        step <= 0;
        removed <= 0;
      elsif valid = '1' then
        low := natural'high;
        for ns in 0 to NSTATES - 1 loop
          -- predecessors (ns mod 32) * 2 + b; the input bit that led here is the top bit of ns
          m0 := metrics((ns mod (NSTATES / 2)) * 2) + distance(SYMBOLS(ns * 2), symbol);
          m1 := metrics((ns mod (NSTATES / 2)) * 2 + 1) + distance(SYMBOLS(ns * 2 + 1), symbol);
          if m1 < m0 then
            next_m(ns) := m1;
            survivors(step)(ns) := '1';
          else
            next_m(ns) := m0;
            survivors(step)(ns) := '0';
          end if;
          if next_m(ns) < low then
            low := next_m(ns);
          end if;
        end loop;
        for ns in next_m'range loop
          next_m(ns) := next_m(ns) - low;
        end loop;
        metrics <= next_m;
        removed <= removed + low;
        step <= step + 1;
      elsif finish_frame = '1' then
        best_metric <= removed + metrics(0);
        s := 0;
        for t in step - 1 downto 0 loop
          out_bits(t) := '1' when s >= NSTATES / 2 else '0';
          if survivors(t)(s) = '1' then
            s := (s mod (NSTATES / 2)) * 2 + 1;
          else
            s := (s mod (NSTATES / 2)) * 2;
          end if;
        end loop;
        decoded <= out_bits;
        done <= '1';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use std.env.all;
use work.conv_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant PAYLOAD : positive := 400;
  constant FRAME   : positive := PAYLOAD + K - 1;
  signal clk, rst, valid, bit_in, finish_frame, done : std_ulogic := '0';
  signal symbol_valid, channel_valid                  : std_ulogic := '0';
  signal symbol, channel                              : symbol_t;
  signal decoded                                      : std_ulogic_vector(0 to FRAME - 1);
  signal best_metric                                  : natural;
  signal running                                      : boolean := true;
  signal sent                                         : std_ulogic_vector(0 to FRAME - 1);
begin
  clk <= not clk after 5 ns when running;

  enc : entity work.conv_encoder
    port map (clk => clk, rst => rst, valid => valid, bit_in => bit_in, symbol => symbol,
              symbol_valid => symbol_valid);

  dec : entity work.viterbi_decoder
    generic map (FRAME => FRAME)
    port map (clk => clk, rst => rst, valid => channel_valid, symbol => channel, finish_frame => finish_frame,
              decoded => decoded, done => done, best_metric => best_metric);

  stimulus : process
    variable prbs       : std_ulogic_vector(8 downto 0) := (others => '1');
    variable flips      : natural := 0;
    variable errors     : natural := 0;

    procedure run_frame(label_text : string) is
      variable position : natural := 0;
      variable wrong    : natural := 0;
    begin
      rst <= '1';
      wait until rising_edge(clk);
      rst <= '0';
      flips := 0;
      for i in 0 to FRAME - 1 loop
        if i < PAYLOAD then
          bit_in <= prbs(8);
          sent(i) <= prbs(8);
          prbs := prbs(7 downto 0) & (prbs(8) xor prbs(4));
        else
          bit_in <= '0';
          sent(i) <= '0';
        end if;
        valid <= '1';
        wait until rising_edge(clk);
      end loop;
      valid <= '0';
      wait until rising_edge(clk) and channel_valid = '0';
      finish_frame <= '1';
      wait until rising_edge(clk) and done = '1';
      finish_frame <= '0';
      for i in 0 to FRAME - 1 loop
        if decoded(i) /= sent(i) then
          wrong := wrong + 1;
        end if;
      end loop;
      report label_text & ": metric " & integer'image(best_metric) & ", " & integer'image(wrong)
        & " bit errors after decoding";
      if wrong /= 0 then
        errors := errors + 1;
      end if;
    end procedure;
  begin
    run_frame("clean channel");
    assert best_metric = 0 report "a clean channel has path metric 0" severity error;
    run_frame("one flip per 37 symbols");
    report "frames done, " & integer'image(errors) & " failed";
    running <= false;
    finish;
  end process;

  -- the channel: delays the encoder's symbols one cycle and flips one bit every GAP symbols once armed
  channel_model : process (clk)
    variable count : natural := 0;
    variable frame : natural := 0;
  begin
    if rising_edge(clk) then
      channel_valid <= symbol_valid;
      channel <= symbol;
      if rst = '1' then
        count := 0;
        frame := frame + 1;
      elsif symbol_valid = '1' and frame = 2 then
        count := count + 1;
        if count mod 37 = 0 then
          channel((count / 37) mod 2) <= not symbol((count / 37) mod 2);
        end if;
      end if;
    end if;
  end process;
end architecture;
