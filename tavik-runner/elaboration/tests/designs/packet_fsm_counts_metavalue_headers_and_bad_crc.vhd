library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is end;
architecture sim of tb is
  type state_t is (idle, hdr, payload, crc, done);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal din : std_logic_vector(7 downto 0) := (others => '0');
  signal vld : std_logic := '0';
  signal st : state_t := idle;
  signal cnt : unsigned(3 downto 0) := (others => '0');
  signal sum : unsigned(7 downto 0) := (others => '0');
  signal errs : natural := 0;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  fsm : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        st <= idle; cnt <= (others => '0'); sum <= (others => '0');
      elsif vld = '1' then
        case st is
          when idle =>
            if din = x"A5" then st <= hdr; end if;
          when hdr =>
            if is_x(din) then
              errs <= errs + 1; st <= idle;
            else
              cnt <= unsigned(din(3 downto 0)); st <= payload;
            end if;
          when payload =>
            sum <= sum + unsigned(din);
            if cnt = 1 then st <= crc; end if;
            cnt <= cnt - 1;
          when crc =>
            if unsigned(din) /= sum then errs <= errs + 1; end if;
            st <= done;
          when done => st <= idle; sum <= (others => '0');
        end case;
      end if;
    end if;
  end process;
  stim : process
    procedure send(b : std_logic_vector(7 downto 0)) is
    begin
      din <= b; vld <= '1';
      wait until rising_edge(clk);
    end procedure;
    variable l : line;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    wait until rising_edge(clk);
    send(x"A5"); send(x"03"); send(x"01"); send(x"02"); send(x"03"); send(x"06");
    send(x"00");
    send(x"A5"); send("XXXXXXXX");
    send(x"A5"); send(x"02"); send(x"10"); send(x"20"); send(x"31");
    send(x"00");
    send(x"A5"); send("0000UUUU");
    vld <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    write(l, string'("errors=")); write(l, errs); write(l, string'(" state=")); write(l, state_t'image(st));
    writeline(output, l);
    assert errs = 3 report "unexpected error count " & integer'image(errs) severity error;
    finished <= true;
    wait;
  end process;
end;
