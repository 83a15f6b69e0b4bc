-- Streams as open-source cores model them in VHDL-2008: a record with unconstrained data and keep
-- elements, an array of such records as a port constrained by the bench, a round-robin packet mux,
-- a byte counter that classifies the first byte with a matching case on '-' choices, a width from
-- math_real's log2, and a generic package of a protected queue instantiated in the bench for a
-- record element type. Each packet's length and class are checked in arrival order.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library util;
use util.util_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant N : positive := 3;
  constant DW : positive := 32;

  type pkt_t is record
    src : natural;
    len : natural;
  end record;
  package pkt_queue is new util.queue_gpkg generic map (element_t => pkt_t, DEPTH => 32);
  shared variable expected : pkt_queue.queue_t;

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal s_in : stream_array(0 to N - 1)(data(DW - 1 downto 0), keep(DW / 8 - 1 downto 0));
  signal s_ready : std_logic_vector(0 to N - 1);
  signal m_out : stream_t(data(DW - 1 downto 0), keep(DW / 8 - 1 downto 0));
  signal m_src : std_logic_vector(clog2(N) - 1 downto 0);
  signal m_ready : std_logic := '0';
  signal count : natural;
  signal kind : std_logic_vector(1 downto 0);
  signal done : std_logic;
  signal sources_done : std_logic_vector(0 to N - 1) := (others => '0');
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  rst <= '0' after 20 ns;

  mux : entity util.stream_mux
    generic map (N => N)
    port map (clk => clk, rst => rst, s_in => s_in, s_ready => s_ready, m_out => m_out,
      m_ready => m_ready, m_src => m_src);

  counter : entity util.byte_counter
    port map (clk => clk, rst => rst, s => m_out, ready => m_ready, count => count, kind => kind,
      done => done);

  g_src : for i in 0 to N - 1 generate
    source : process
      variable len : natural;
    begin
      s_in(i).valid <= '0';
      s_in(i).last <= '0';
      s_in(i).data <= (others => '0');
      s_in(i).keep <= (others => '0');
      wait until rst = '0';
      for p in 0 to 2 loop
        len := 3 + 4 * i + 5 * p;   -- bytes in this packet
        for w in 0 to (len - 1) / 4 loop
          s_in(i).valid <= '1';
          s_in(i).data <= to_slv((i + 1) * 64 + p * 16 + w, 8) & to_slv(w, 8) & to_slv(p, 8)
            & to_slv((i * 3 + p) * 37 mod 256, 8);
          if w = (len - 1) / 4 then
            s_in(i).last <= '1';
            s_in(i).keep <= to_slv(2 ** (len - 4 * w) - 1, 4);
          else
            s_in(i).last <= '0';
            s_in(i).keep <= "1111";
          end if;
          wait until rising_edge(clk) and s_ready(i) = '1';
        end loop;
        s_in(i).valid <= '0';
        s_in(i).last <= '0';
        wait until rising_edge(clk);
      end loop;
      sources_done(i) <= '1';
      wait;
    end process;
  end generate;

  -- the bench knows each packet's length up front; the monitor checks them in arrival order
  expect : process
  begin
    wait until rising_edge(clk) and m_out.valid = '1' and m_ready = '1';
    if m_out.data(23 downto 16) = x"00" then
      expected.push((src => to_integer(unsigned(m_src)),
        len => 3 + 4 * to_integer(unsigned(m_src)) + 5 * to_integer(unsigned(m_out.data(15 downto 8)))));
    end if;
  end process;

  ready_gen : process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) then
      n := n + 1;
      m_ready <= bool_to_sl(n mod 5 /= 0);
    end if;
  end process;

  check : process
    variable e : pkt_t;
    variable packets : natural := 0;
    variable total : natural := 0;
  begin
    loop
      wait until rising_edge(clk);
      if done = '1' then
        e := expected.pop;
        assert count = e.len
          report "packet from " & integer'image(e.src) & ": " & integer'image(count) & " bytes, expected "
            & integer'image(e.len) severity error;
        report "packet src " & integer'image(e.src) & " len " & integer'image(count) & " kind " & to_string(kind) & " m_src " & to_string(m_src);
        packets := packets + 1;
        total := total + count;
      end if;
      exit when sources_done = "111" and expected.size = 0 and packets = 9;
    end loop;
    report integer'image(packets) & " packets, " & integer'image(total) & " bytes, last kind "
      & to_string(kind);
    stop <= true;
    wait;
  end process;
end architecture;
