library ieee;
use ieee.std_logic_1164.all;
entity pulse_sync is
  port (clk_a, pulse_a : in std_logic; clk_b : in std_logic; pulse_b : out std_logic);
end entity;
architecture rtl of pulse_sync is
  signal toggle_a : std_logic := '0';
  signal sync_b : std_logic_vector(2 downto 0) := "000";
begin
  toggle_a <= not toggle_a when rising_edge(clk_a) and pulse_a = '1';
  sync_b <= sync_b(1 downto 0) & toggle_a when rising_edge(clk_b);
  pulse_b <= sync_b(2) xor sync_b(1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
-- four-phase handshake carrying a data word from domain A to domain B
entity hs_sync is
  generic (W : positive := 8);
  port (clk_a : in std_logic; send : in std_logic; data_a : in std_logic_vector(W - 1 downto 0); busy_a : out std_logic;
        clk_b : in std_logic; valid_b : out std_logic; data_b : out std_logic_vector(W - 1 downto 0));
end entity;
architecture rtl of hs_sync is
  signal req, ack : std_logic := '0';
  signal req_b : std_logic_vector(1 downto 0) := "00";
  signal ack_a : std_logic_vector(1 downto 0) := "00";
  signal hold : std_logic_vector(W - 1 downto 0) := (others => '0');
  signal req_seen : std_logic := '0';
begin
  busy_a <= req or ack_a(1);
  side_a : process (clk_a)
  begin
    if rising_edge(clk_a) then
      ack_a <= ack_a(0) & ack;
      if req = '0' and ack_a(1) = '0' and send = '1' then
        hold <= data_a; req <= '1';
      elsif req = '1' and ack_a(1) = '1' then
        req <= '0';
      end if;
    end if;
  end process;
  side_b : process (clk_b)
  begin
    if rising_edge(clk_b) then
      req_b <= req_b(0) & req;
      valid_b <= '0';
      if req_b(1) = '1' and ack = '0' then
        data_b <= hold; valid_b <= '1'; ack <= '1';
      elsif req_b(1) = '0' then
        ack <= '0';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
entity tb is end entity;
architecture sim of tb is
  signal clk_a, clk_b : std_logic := '0';
  signal pa, pb : std_logic := '0';
  signal send, busy, valid : std_logic := '0';
  signal da, db : std_logic_vector(11 downto 0) := (others => '0');
  signal stop : boolean := false;
  signal pulses_sent, words_sent : natural := 0;
begin
  clk_a <= not clk_a after 3 ns when not stop;
  clk_b <= not clk_b after 7.3 ns when not stop;
  ps : entity work.pulse_sync port map (clk_a, pa, clk_b, pb);
  hs : entity work.hs_sync generic map (W => 12) port map (clk_a, send, da, busy, clk_b, valid, db);

  gen_a : process
    variable s1, s2 : positive := 21;
    variable r : real;
    variable n : natural := 0;
  begin
    for i in 1 to 3000 loop
      wait until rising_edge(clk_a);
      uniform(s1, s2, r);
      -- pulses at least 12 cycles apart so that the slow domain can see each one
      if r < 0.1 and i - n > 12 then
        pa <= '1'; n := i; pulses_sent <= pulses_sent + 1;
      else
        pa <= '0';
      end if;
      if busy = '0' and send = '0' then
        send <= '1'; da <= std_logic_vector(to_unsigned((words_sent * 97) mod 4096, 12)); words_sent <= words_sent + 1;
      else
        send <= '0';
      end if;
    end loop;
    pa <= '0'; send <= '0';
    wait for 500 ns;
    stop <= true;
    wait;
  end process;

  mon_b : process
    variable pulses, words, errs : natural := 0;
  begin
    while not stop loop
      wait until rising_edge(clk_b) or stop;
      if pb = '1' then pulses := pulses + 1; end if;
      if valid = '1' then
        if to_integer(unsigned(db)) /= (words * 97) mod 4096 then errs := errs + 1; end if;
        words := words + 1;
      end if;
    end loop;
    report "pulses sent " & integer'image(pulses_sent) & " seen " & integer'image(pulses) & ", words sent " & integer'image(words_sent)
      & " received " & integer'image(words) & " errors " & integer'image(errs);
    wait;
  end process;
end architecture;
