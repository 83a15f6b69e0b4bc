library ieee;
use ieee.std_logic_1164.all;

-- PS/2 device-to-host receiver: samples data on falling edges of the open-collector clock, checks odd
-- parity and the stop bit.
entity ps2_rx is
  port (clk, rst : in std_logic; ps2_clk, ps2_data : in std_logic;
        code : out std_logic_vector(7 downto 0); valid, error : out std_logic);
end entity;

architecture rtl of ps2_rx is
  signal clk_sync : std_logic_vector(2 downto 0) := "111";
  signal frame : std_logic_vector(10 downto 0) := (others => '0');
  signal count : natural range 0 to 11 := 0;
begin
  process (clk)
    variable f : std_logic_vector(10 downto 0);
  begin
    if rising_edge(clk) then
      valid <= '0';
      error <= '0';
      clk_sync <= clk_sync(1 downto 0) & to_x01(ps2_clk);
      if rst = '1' then
        count <= 0;
      elsif clk_sync(2 downto 1) = "10" then  -- a falling edge of the PS/2 clock
        f := to_x01(ps2_data) & frame(10 downto 1);
        frame <= f;
        if count = 10 then
          count <= 0;
          -- f(0) start, f(8 downto 1) data, f(9) parity, f(10) stop
          if f(0) = '0' and f(10) = '1' and (xor f(9 downto 1)) = '1' then
            code <= f(8 downto 1);
            valid <= '1';
          else
            error <= '1';
          end if;
        else
          count <= count + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal ps2_clk, ps2_data : std_logic;
  signal code : std_logic_vector(7 downto 0);
  signal valid, error : std_logic;
  signal running : boolean := true;
  signal edges : natural := 0;
begin
  clk <= not clk after 10 ns when running;
  -- pull-ups on both lines
  ps2_clk <= 'H';
  ps2_data <= 'H';

  dut : entity work.ps2_rx port map (clk, rst, ps2_clk, ps2_data, code, valid, error);

  -- falling_edge sees 'H' to '0' as a falling edge
  count_edges : process (ps2_clk)
  begin
    if falling_edge(ps2_clk) then
      edges <= edges + 1;
    end if;
  end process;

  monitor : process (clk)
  begin
    if rising_edge(clk) then
      if valid = '1' then
        report "scan code " & to_hstring(code);
      elsif error = '1' then
        report "frame error";
      end if;
    end if;
  end process;

  device : process
    -- the device pulls the lines low or releases them
    procedure send(b : std_logic_vector(7 downto 0); bad_parity : boolean := false) is
      variable frame : std_logic_vector(10 downto 0);
      variable p : std_logic;
    begin
      p := not (xor b);
      if bad_parity then
        p := not p;
      end if;
      frame := '1' & p & b & '0';
      for i in 0 to 10 loop
        ps2_data <= '0' when frame(i) = '0' else 'Z';
        wait for 500 ns;
        ps2_clk <= '0';
        wait for 1 us;
        ps2_clk <= 'Z';
        wait for 500 ns;
      end loop;
      ps2_data <= 'Z';
      wait for 2500 ns;
    end procedure;
  begin
    ps2_clk <= 'Z';
    ps2_data <= 'Z';
    wait for 100 ns;
    rst <= '0';
    wait for 1 us;
    report "idle lines: " & std_logic'image(ps2_clk) & " " & std_logic'image(ps2_data);
    send(x"1C");              -- 'A' make code
    send(x"F0");              -- break prefix
    send(x"1C");
    send(x"5A", bad_parity => true);
    send(x"E0");
    report "clock falling edges: " & integer'image(edges);
    running <= false;
    wait;
  end process;
end architecture;
