-- An AXI-stream master and slave written as procedures on signal parameters: the master drives tvalid,
-- tdata and tlast and holds them until the slave's tready; the slave applies back-pressure from a
-- pseudo-random pattern. A pass-through register slice sits between them; packets are checked at the
-- slave against what the master sent, beat by beat, with tlast at each packet's end.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity axis_slice is
  port (
    clk, rst : in std_logic;
    s_valid : in std_logic;
    s_ready : out std_logic;
    s_data : in std_logic_vector(7 downto 0);
    s_last : in std_logic;
    m_valid : out std_logic;
    m_ready : in std_logic;
    m_data : out std_logic_vector(7 downto 0);
    m_last : out std_logic);
end entity;

architecture rtl of axis_slice is
  signal full : std_logic := '0';
begin
  s_ready <= not full or m_ready;
  m_valid <= full;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        full <= '0';
      elsif s_valid = '1' and (full = '0' or m_ready = '1') then
        full <= '1';
        m_data <= s_data;
        m_last <= s_last;
      elsif m_ready = '1' then
        full <= '0';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal a_valid, a_ready, a_last, b_valid, b_ready, b_last : std_logic := '0';
  signal a_data, b_data : std_logic_vector(7 downto 0) := (others => '0');
  signal done : boolean := false;
  constant packets : natural := 4;

  function beat(p, i : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned((p * 37 + i * 11) mod 256, 8));
  end function;

  function length(p : natural) return positive is
  begin
    return 1 + (p * 3) mod 5;
  end function;

  procedure send_beat(signal clk : in std_logic; signal valid : out std_logic; signal ready : in std_logic;
                      signal data : out std_logic_vector; signal last : out std_logic;
                      value : std_logic_vector; is_last : boolean) is
  begin
    valid <= '1';
    data <= value;
    last <= '1' when is_last else '0';
    loop
      wait until rising_edge(clk);
      exit when ready = '1';
    end loop;
    valid <= '0';
    data <= (data'range => 'X');
    last <= 'X';
  end procedure;

  procedure receive_beat(signal clk : in std_logic; signal valid : in std_logic; signal ready : out std_logic;
                         signal data : in std_logic_vector; signal last : in std_logic;
                         value : out std_logic_vector; is_last : out boolean; stall : natural) is
  begin
    for i in 1 to stall loop
      ready <= '0';
      wait until rising_edge(clk);
    end loop;
    ready <= '1';
    loop
      wait until rising_edge(clk);
      exit when valid = '1';
    end loop;
    value := data;
    is_last := last = '1';
    ready <= '0';
  end procedure;
begin
  clk <= not clk after 5 ns when not done;
  rst <= '0' after 22 ns;

  dut : entity work.axis_slice
    port map (clk, rst, a_valid, a_ready, a_data, a_last, b_valid, b_ready, b_data, b_last);

  master : process
  begin
    wait until rst = '0';
    wait until rising_edge(clk);
    for p in 0 to packets - 1 loop
      for i in 0 to length(p) - 1 loop
        send_beat(clk, a_valid, a_ready, a_data, a_last, beat(p, i), i = length(p) - 1);
      end loop;
    end loop;
    wait;
  end process;

  slave : process
    variable data : std_logic_vector(7 downto 0);
    variable last : boolean;
    variable lfsr : unsigned(4 downto 0) := "10011";
    variable beats, errors : natural := 0;
  begin
    wait until rst = '0';
    for p in 0 to packets - 1 loop
      for i in 0 to length(p) - 1 loop
        lfsr := lfsr(3 downto 0) & (lfsr(4) xor lfsr(2));
        receive_beat(clk, b_valid, b_ready, b_data, b_last, data, last, to_integer(lfsr) mod 3);
        beats := beats + 1;
        if data /= beat(p, i) or last /= (i = length(p) - 1) then
          errors := errors + 1;
          report "packet " & integer'image(p) & " beat " & integer'image(i) & ": got " & to_hstring(data) &
            " last " & boolean'image(last) severity error;
        end if;
      end loop;
      report "packet " & integer'image(p) & " of " & integer'image(length(p)) & " beats received at " &
        time'image(now);
    end loop;
    report "received " & integer'image(beats) & " beats, " & integer'image(errors) & " errors";
    done <= true;
    wait;
  end process;
end architecture;
