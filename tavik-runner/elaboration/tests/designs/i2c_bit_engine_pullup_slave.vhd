library ieee;
use ieee.std_logic_1164.all;

-- I2C master bit engine: START, STOP, write bit, read bit; open-drain outputs.
entity i2c_bit_ctrl is
  generic (QUARTER : positive := 2);
  port (
    clk, rst : in    std_logic;
    cmd      : in    std_logic_vector(2 downto 0);  -- 001 start, 010 stop, 011 write, 100 read
    cmd_go   : in    std_logic;
    din      : in    std_logic;
    dout     : out   std_logic;
    ack      : out   std_logic;
    scl      : inout std_logic;
    sda      : inout std_logic);
end entity;

architecture rtl of i2c_bit_ctrl is
  constant C_START : std_logic_vector(2 downto 0) := "001";
  constant C_STOP  : std_logic_vector(2 downto 0) := "010";
  constant C_WRITE : std_logic_vector(2 downto 0) := "011";
  constant C_READ  : std_logic_vector(2 downto 0) := "100";
  signal scl_oen, sda_oen : std_logic := '1';  -- '1' releases the line
  signal phase : natural range 0 to 4 := 0;
  signal cnt   : natural range 0 to QUARTER - 1 := 0;
  signal cur   : std_logic_vector(2 downto 0) := "000";
begin
  scl <= '0' when scl_oen = '0' else 'Z';
  sda <= '0' when sda_oen = '0' else 'Z';

  process (clk)
  begin
    if rising_edge(clk) then
      ack <= '0';
      if rst = '1' then
        scl_oen <= '1';
        sda_oen <= '1';
        phase   <= 0;
      elsif phase = 0 then
        if cmd_go = '1' then
          cur   <= cmd;
          phase <= 1;
          cnt   <= 0;
        end if;
      elsif cnt /= QUARTER - 1 then
        cnt <= cnt + 1;
      else
        cnt <= 0;
        case cur is
          when C_START =>
            case phase is
              when 1 => sda_oen <= '1'; scl_oen <= '1';
              when 2 => sda_oen <= '0';
              when 3 => scl_oen <= '0';
              when others => null;
            end case;
          when C_STOP =>
            case phase is
              when 1 => sda_oen <= '0';
              when 2 => scl_oen <= '1';
              when 3 => sda_oen <= '1';
              when others => null;
            end case;
          when C_WRITE | C_READ =>
            case phase is
              when 1 =>
                if cur = C_WRITE then sda_oen <= din; else sda_oen <= '1'; end if;
              when 2 => scl_oen <= '1';
              when 3 =>
                -- sample while SCL is high; the line reads as '1' through its pull-up
                dout <= to_x01(sda);
                scl_oen <= '0';
              when others => null;
            end case;
          when others =>
            null;
        end case;
        if phase = 4 then
          phase <= 0;
          ack   <= '1';
        else
          phase <= phase + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

-- Slave with 7-bit address: acknowledges its address and received bytes, answers reads.
entity i2c_slave_model is
  generic (ADDR : std_logic_vector(6 downto 0));
  port (scl, sda : inout std_logic);
end entity;

architecture behav of i2c_slave_model is
  signal sda_drive : std_logic := 'Z';
  signal started   : boolean := false;
begin
  sda <= sda_drive;
  scl <= 'Z';

  -- START and STOP conditions: SDA changes while SCL is high
  process (sda)
  begin
    if to_x01(scl) = '1' then
      if falling_edge(sda) then
        started <= true;
      elsif rising_edge(sda) then
        started <= false;
      end if;
    end if;
  end process;

  process
    variable byte : std_logic_vector(7 downto 0);
    variable reg  : std_logic_vector(7 downto 0) := x"00";
    variable rd   : boolean;

    procedure get_byte(b : out std_logic_vector(7 downto 0)) is
    begin
      for i in 7 downto 0 loop
        wait until rising_edge(scl);
        b(i) := to_x01(sda);
      end loop;
    end procedure;

    procedure send_ack is
    begin
      wait until falling_edge(scl);
      sda_drive <= '0';
      wait until falling_edge(scl);
      sda_drive <= 'Z';
    end procedure;
  begin
    wait until started;
    get_byte(byte);
    if byte(7 downto 1) /= ADDR then
      report "slave " & to_hstring(ADDR) & " ignores address " & to_hstring(byte(7 downto 1));
      wait until not started;
    else
      rd := byte(0) = '1';
      send_ack;
      if rd then
        for i in 7 downto 0 loop
          sda_drive <= '0' when reg(i) = '0' else 'Z';
          wait until falling_edge(scl);
        end loop;
        sda_drive <= 'Z';
        report "slave sent " & to_hstring(reg);
      else
        get_byte(byte);
        reg := byte;
        report "slave stored " & to_hstring(reg);
        send_ack;
      end if;
      wait until not started;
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
  signal scl, sda : std_logic;
  signal cmd    : std_logic_vector(2 downto 0) := "000";
  signal cmd_go : std_logic := '0';
  signal din, dout, ack : std_logic := '0';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  -- pull-ups
  scl <= 'H';
  sda <= 'H';

  master : entity work.i2c_bit_ctrl
    generic map (QUARTER => 2)
    port map (clk => clk, rst => rst, cmd => cmd, cmd_go => cmd_go, din => din, dout => dout,
              ack => ack, scl => scl, sda => sda);
  slave : entity work.i2c_slave_model
    generic map (ADDR => "1010010")
    port map (scl => scl, sda => sda);

  process
    procedure bit_cmd(c : std_logic_vector(2 downto 0); d : std_logic := '1') is
    begin
      wait until rising_edge(clk);
      cmd <= c; din <= d; cmd_go <= '1';
      wait until rising_edge(clk);
      cmd_go <= '0';
      wait until rising_edge(clk) and ack = '1';
    end procedure;

    procedure write_byte(b : std_logic_vector(7 downto 0); acked : out boolean) is
    begin
      for i in 7 downto 0 loop
        bit_cmd("011", b(i));
      end loop;
      bit_cmd("100");
      acked := dout = '0';
    end procedure;

    procedure read_byte(b : out std_logic_vector(7 downto 0)) is
    begin
      for i in 7 downto 0 loop
        bit_cmd("100");
        b(i) := dout;
      end loop;
      bit_cmd("011", '1');  -- NACK
    end procedure;

    variable acked : boolean;
    variable rb    : std_logic_vector(7 downto 0);
  begin
    wait for 20 ns;
    rst <= '0';
    wait for 1 ns;
    assert scl = 'H' and sda = 'H' report "bus not idle" severity error;
    report "idle bus reads " & std_logic'image(scl) & std_logic'image(sda)
      & " as " & std_logic'image(to_x01(sda));

    bit_cmd("001");
    write_byte("1010010" & '0', acked);
    report "address write acked: " & boolean'image(acked);
    write_byte(x"9C", acked);
    report "data acked: " & boolean'image(acked);
    bit_cmd("010");

    bit_cmd("001");
    write_byte("1010010" & '1', acked);
    report "address read acked: " & boolean'image(acked);
    read_byte(rb);
    bit_cmd("010");
    assert rb = x"9C" report "read back " & to_hstring(rb) severity error;
    report "read back " & to_hstring(rb);

    bit_cmd("001");
    write_byte("0010001" & '0', acked);
    report "wrong address acked: " & boolean'image(acked);
    bit_cmd("010");
    running <= false;
    wait;
  end process;
end architecture;
