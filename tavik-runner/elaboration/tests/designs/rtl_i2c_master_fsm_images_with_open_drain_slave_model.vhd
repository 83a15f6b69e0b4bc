library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity i2c_master is
  generic (DIV : positive := 4);
  port (
    clk, rst : in std_logic;
    go       : in std_logic;
    addr     : in std_logic_vector(6 downto 0);
    rnw      : in std_logic;
    wdata    : in std_logic_vector(7 downto 0);
    rdata    : out std_logic_vector(7 downto 0);
    ack_err  : out std_logic;
    done     : out std_logic;
    scl, sda : inout std_logic);
end entity;

architecture rtl of i2c_master is
  type state_t is (S_IDLE, S_START, S_BIT, S_ACK, S_DATA, S_DACK, S_STOP, S_DONE);
  signal state : state_t := S_IDLE;
  signal phase : integer range 0 to 3 := 0;
  signal tick  : integer range 0 to DIV - 1 := 0;
  signal sh    : std_logic_vector(7 downto 0);
  signal bitn  : integer range 0 to 7 := 7;
  signal scl_o, sda_o : std_logic := '1';
  signal rd    : std_logic_vector(7 downto 0);
begin
  scl <= '0' when scl_o = '0' else 'Z';
  sda <= '0' when sda_o = '0' else 'Z';
  rdata <= rd;

  process (clk)
    variable last : state_t := S_IDLE;
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        state <= S_IDLE;
        scl_o <= '1';
        sda_o <= '1';
      elsif tick /= DIV - 1 then
        tick <= tick + 1;
      else
        tick <= 0;
        phase <= (phase + 1) mod 4;
        case state is
          when S_IDLE =>
            phase <= 0;
            if go = '1' then
              sh <= addr & rnw;
              ack_err <= '0';
              state <= S_START;
            end if;
          when S_START =>
            case phase is
              when 0 => sda_o <= '1'; scl_o <= '1';
              when 1 => sda_o <= '0';
              when 2 => scl_o <= '0';
              when 3 => bitn <= 7; state <= S_BIT;
            end case;
          when S_BIT | S_DATA =>
            case phase is
              when 0 => if state = S_BIT or rnw = '0' then sda_o <= sh(bitn); else sda_o <= '1'; end if;
              when 1 => scl_o <= '1';
              when 2 => if state = S_DATA and rnw = '1' then rd(bitn) <= to_x01(sda); end if;
              when 3 =>
                scl_o <= '0';
                if bitn = 0 then
                  state <= S_ACK when state = S_BIT else S_DACK;
                else
                  bitn <= bitn - 1;
                end if;
            end case;
          when S_ACK | S_DACK =>
            case phase is
              when 0 => sda_o <= '0' when state = S_DACK and rnw = '1' else '1';
              when 1 => scl_o <= '1';
              when 2 =>
                if state = S_ACK and to_x01(sda) = '1' then
                  ack_err <= '1';
                end if;
              when 3 =>
                scl_o <= '0';
                bitn <= 7;
                sh <= wdata;
                if state = S_ACK and ack_err = '0' then state <= S_DATA; else state <= S_STOP; end if;
            end case;
          when S_STOP =>
            case phase is
              when 0 => sda_o <= '0';
              when 1 => scl_o <= '1';
              when 2 => sda_o <= '1';
              when 3 => state <= S_DONE;
            end case;
          when S_DONE =>
            done <= '1';
            state <= S_IDLE;
        end case;
      end if;
      if state /= last then
        report "master " & state_t'image(last) & " -> " & state_t'image(state);
        last := state;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

-- behavioural slave: one register
entity i2c_slave_model is
  generic (ADDR : std_logic_vector(6 downto 0) := "1010000");
  port (scl, sda : inout std_logic);
end entity;

architecture behav of i2c_slave_model is
  signal reg : std_logic_vector(7 downto 0) := x"5C";
  signal sda_o : std_logic := 'Z';
begin
  sda <= sda_o;
  scl <= 'Z';
  process
    variable b : std_logic_vector(7 downto 0);
  begin
   loop
    sda_o <= 'Z';
    wait until falling_edge(sda) and to_x01(scl) = '1';  -- start
    for i in 7 downto 0 loop
      wait until rising_edge(scl);
      b(i) := to_x01(sda);
    end loop;
    wait until falling_edge(scl);
    if b(7 downto 1) /= ADDR then
      report "slave: not my address " & to_hstring(b(7 downto 1));
      wait until rising_edge(sda) and to_x01(scl) = '1';  -- stop
      next;
    end if;
    sda_o <= '0';  -- ack
    wait until falling_edge(scl);
    sda_o <= 'Z';
    if b(0) = '0' then
      for i in 7 downto 0 loop
        wait until rising_edge(scl);
        reg(i) <= to_x01(sda);
      end loop;
      wait until falling_edge(scl);
      sda_o <= '0';
      wait until falling_edge(scl);
      sda_o <= 'Z';
      wait for 0 ns;
      report "slave: written " & to_hstring(reg);
    else
      for i in 7 downto 0 loop
        sda_o <= '0' when reg(i) = '0' else 'Z';
        wait until falling_edge(scl);
      end loop;
      sda_o <= 'Z';
      report "slave: read " & to_hstring(reg);
    end if;
   end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (SLAVE_ADDR : natural := 80);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal go, rnw, ack_err, done : std_logic := '0';
  signal addr : std_logic_vector(6 downto 0);
  signal wdata, rdata : std_logic_vector(7 downto 0);
  signal scl, sda : std_logic;
  signal fin : boolean := false;
begin
  clk <= not clk after 5 ns when not fin;
  scl <= 'H';
  sda <= 'H';
  m : entity work.i2c_master port map (clk, rst, go, addr, rnw, wdata, rdata, ack_err, done, scl, sda);
  s : entity work.i2c_slave_model port map (scl, sda);

  process
    procedure xfer(a : natural; r : std_logic; d : std_logic_vector(7 downto 0)) is
    begin
      addr <= std_logic_vector(to_unsigned(a, 7));
      rnw <= r;
      wdata <= d;
      go <= '1';
      wait until rising_edge(clk) and done = '1';
      go <= '0';
      wait for 100 ns;
    end procedure;
  begin
    wait for 30 ns;
    rst <= '0';
    xfer(SLAVE_ADDR, '1', x"00");
    report "read back " & to_hstring(rdata) & " ack_err " & std_logic'image(ack_err);
    xfer(SLAVE_ADDR, '0', x"A7");
    report "write ack_err " & std_logic'image(ack_err);
    xfer(SLAVE_ADDR, '1', x"00");
    report "read back " & to_hstring(rdata);
    xfer(SLAVE_ADDR + 1, '1', x"00");
    report "wrong address ack_err " & std_logic'image(ack_err) & " scl " & std_logic'image(scl)
      & " sda " & std_logic'image(sda);
    fin <= true;
    wait;
  end process;
end architecture;
