library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bram_sdp is
  generic (AW : positive := 4; DW : positive := 12; LATENCY : natural range 1 to 2 := 2;
           INIT_VAL : std_logic_vector := 12x"5A5"; TCO : time := 0 ns; SCALE : real := 1.5;
           REGISTERED : boolean := true);
  port (clk : in std_logic; we : in std_logic; waddr, raddr : in unsigned(AW - 1 downto 0);
        din : in std_logic_vector(DW - 1 downto 0); dout : out std_logic_vector(DW - 1 downto 0));
  attribute dont_touch : string;
  attribute dont_touch of bram_sdp : entity is "yes";
end entity;

architecture rtl of bram_sdp is
  type ram_t is array (0 to 2**AW - 1) of std_logic_vector(DW - 1 downto 0);
  signal ram : ram_t := (others => INIT_VAL);
  signal q1, q2 : std_logic_vector(DW - 1 downto 0) := (others => '0');
  attribute ram_style : string;
  attribute ram_style of ram : signal is "block";
  attribute ASYNC_REG : string;
  attribute ASYNC_REG of q1, q2 : signal is "TRUE";
  signal \weird name\ : std_logic := '0';
  constant SCALED : integer := integer(SCALE * real(DW));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        ram(to_integer(waddr)) <= din;
      end if;
      q1 <= ram(to_integer(raddr));
      q2 <= q1;
      \weird name\ <= not \weird name\;
    end if;
  end process;
  dout <= q2 after TCO when LATENCY = 2 else q1 after TCO;
  assert SCALED = 18 report "scaled " & integer'image(SCALED) severity note;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is end entity;

architecture bench of tb is
  component bram_sdp is
    generic (AW : positive := 4; DW : positive := 12; LATENCY : natural range 1 to 2 := 2;
             INIT_VAL : std_logic_vector := 12x"5A5"; TCO : time := 0 ns; SCALE : real := 1.5;
             REGISTERED : boolean := true);
    port (clk : in std_logic; we : in std_logic; waddr, raddr : in unsigned(AW - 1 downto 0);
          din : in std_logic_vector(DW - 1 downto 0); dout : out std_logic_vector(DW - 1 downto 0));
  end component;
  attribute syn_black_box : boolean;
  attribute syn_black_box of bram_sdp : component is false;
  signal clk, we : std_logic := '0';
  signal waddr, raddr : unsigned(3 downto 0) := (others => '0');
  signal din, dout : std_logic_vector(11 downto 0);
  signal dout1 : std_logic_vector(11 downto 0);
begin
  u2 : bram_sdp generic map (TCO => 1 ns) port map (clk, we, waddr, raddr, din, dout);
  u1 : bram_sdp generic map (LATENCY => 1, INIT_VAL => 12sx"F", SCALE => 2.0)
    port map (clk => clk, we => we, waddr => waddr, raddr => raddr, din => din, dout => dout1);
  process
    procedure tick is begin clk <= '1'; wait for 5 ns; clk <= '0'; wait for 5 ns; end procedure;
  begin
    tick;
    report "init " & to_hstring(dout) & " " & to_hstring(dout1) & " " & to_string(16#FF# + 2#1010_1010#) &
           " " & to_hstring(std_logic_vector'(8d"255")) & " " & to_string(bit_vector'(b"1_0" & o"7")) & " " & u2'path_name;
    for i in 0 to 3 loop
      waddr <= to_unsigned(i, 4); din <= std_logic_vector(to_unsigned(i * 100 + 7, 12)); we <= '1'; tick;
    end loop;
    we <= '0';
    for i in 0 to 3 loop
      raddr <= to_unsigned(i, 4); tick;
      report "r" & integer'image(i) & " " & to_hstring(dout) & " " & to_hstring(dout1);
    end loop;
    tick; tick;
    report "last " & to_hstring(dout) & " " & to_hstring(dout1);
    wait;
  end process;
end architecture;
