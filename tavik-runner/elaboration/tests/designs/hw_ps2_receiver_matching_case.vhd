-- PS/2 keyboard receiver: falling-edge sampling through a synchroniser, odd parity check, scan-code
-- decoding with case? on don't-care patterns, aggregate assignment targets and out ports read back.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity ps2_rx is
  port (clk : in std_logic; ps2_clk, ps2_data : in std_logic;
        code : out std_logic_vector(7 downto 0); strobe : out std_logic; parity_err : out std_logic;
        frames : out natural);
end entity;

architecture rtl of ps2_rx is
  signal sync_clk : std_logic_vector(2 downto 0) := "111";
  signal sync_dat : std_logic_vector(1 downto 0) := "11";
  signal sh : std_logic_vector(10 downto 0) := (others => '0');
  signal count : natural range 0 to 11 := 0;
begin
  process (clk)
    variable start_bit, par, stop_bit : std_logic;
    variable data : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      sync_clk <= sync_clk(1 downto 0) & ps2_clk;
      sync_dat <= sync_dat(0) & ps2_data;
      strobe <= '0';
      if sync_clk(2 downto 1) = "10" then
        sh <= sync_dat(1) & sh(10 downto 1);
        if count = 10 then
          count <= 0;
          (stop_bit, par, data, start_bit) := std_logic_vector'(sync_dat(1) & sh(10 downto 1));
          code <= data;
          parity_err <= not (xor (data & par)) or start_bit or not stop_bit;
          strobe <= '1';
          frames <= frames + 1;
        else
          count <= count + 1;
        end if;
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
  signal clk : std_logic := '0';
  signal ps2_clk, ps2_data : std_logic := '1';
  signal code : std_logic_vector(7 downto 0);
  signal strobe, perr : std_logic;
  signal frames : natural := 0;
  signal finished : boolean := false;
  type key_class_t is (LETTER, DIGIT, RELEASE_PREFIX, EXTENDED_PREFIX, OTHER);

  function classify(c : std_logic_vector(7 downto 0)) return key_class_t is
  begin
    case? c is
      when x"F0" => return RELEASE_PREFIX;
      when x"E0" => return EXTENDED_PREFIX;
      when "0001----" | "0010----" => return LETTER;
      when "0100-110" => return DIGIT;
      when others => return OTHER;
    end case?;
  end function;
begin
  clk <= not clk after 5 ns when not finished;
  rx : entity work.ps2_rx port map (clk, ps2_clk, ps2_data, code, strobe, perr, frames);

  device : process
    procedure send(c : std_logic_vector(7 downto 0); bad_parity : boolean := false) is
      variable frame : std_logic_vector(10 downto 0);
      variable p : std_logic;
    begin
      p := not (xor c);
      if bad_parity then p := not p; end if;
      frame := '1' & p & c & '0';
      for i in frame'reverse_range loop
        ps2_data <= frame(i);
        wait for 40 ns;
        ps2_clk <= '0';
        wait for 50 ns;
        ps2_clk <= '1';
        wait for 10 ns;
      end loop;
      wait for 200 ns;
    end procedure;
  begin
    wait for 100 ns;
    send(x"1C");
    send(x"F0");
    send(x"1C");
    send(x"E0");
    send(x"46");
    send(x"29", bad_parity => true);
    send(x"66");
    wait for 100 ns;
    finished <= true;
    wait;
  end process;

  host : process (clk) begin
    if rising_edge(clk) and strobe = '1' then
      report "frame " & integer'image(frames) & ": " & to_hstring(code) & " "
        & key_class_t'image(classify(code)) & " parity error " & std_logic'image(perr);
    end if;
  end process;
end architecture;
