library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cfg_pkg is
  type cfg_t is record
    width : natural;
    name  : string(1 to 3);
    init  : std_logic_vector(3 downto 0);
  end record;
  type int_arr is array (natural range <>) of integer;
  constant DEF_CFG : cfg_t := (width => 4, name => "abc", init => "1010");
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity counter is
  generic (
    WIDTH : positive := 4;
    MAXV  : natural  := 2**WIDTH - 1;
    TAG   : string   := "cnt";
    CH    : character := 'x';
    SCALE : real     := 1.5;
    PER   : time     := 10 ns;
    UP    : boolean  := true;
    INITV : std_logic_vector := "0000";
    STEPS : integer_vector := (1, 2, 3);
    CFG   : cfg_t    := DEF_CFG;
    TBL   : int_arr  := (10, 20, 30)
  );
  port (
    clk : in  std_logic;
    q   : out unsigned(WIDTH - 1 downto 0);
    iv  : out std_logic_vector(INITV'length - 1 downto 0);
    sv  : out integer_vector(STEPS'range)
  );
begin
  assert WIDTH > 0 report "WIDTH must be positive" severity failure;
end entity;

architecture rtl of counter is
  signal r : unsigned(WIDTH - 1 downto 0) := (others => '0');
begin
  assert MAXV < 2**WIDTH report TAG & ": MAXV too large" severity failure;
  iv <= INITV;
  sv <= STEPS;
  q <= r;
  process (clk)
  begin
    if rising_edge(clk) then
      if UP then
        if r = MAXV then r <= (others => '0'); else r <= r + 1; end if;
      else
        r <= r - 1;
      end if;
    end if;
  end process;

  gen_steps : for i in STEPS'range generate
    gen_even : if STEPS(i) mod 2 = 0 generate
      process begin
        report TAG & " step " & integer'image(i) & " even " & integer'image(STEPS(i)); wait;
      end process;
    else generate
      process begin
        report TAG & " step " & integer'image(i) & " odd " & integer'image(STEPS(i)); wait;
      end process;
    end generate;
  end generate;

  gen_tbl : for k in TBL'range generate
    inner : for j in 0 to k generate
      process begin
        report TAG & " tbl " & integer'image(k) & "," & integer'image(j) & " = " & integer'image(TBL(k) + j);
        wait;
      end process;
    end generate;
  end generate;

  process begin
    report TAG & " W=" & integer'image(WIDTH) & " MAXV=" & integer'image(MAXV) & " CH=" & CH
      & " SCALE=" & real'image(SCALE) & " PER=" & time'image(PER) & " UP=" & boolean'image(UP)
      & " INITV=" & to_string(INITV) & " CFG=" & integer'image(CFG.width) & CFG.name & to_string(CFG.init)
      & " INITV'left=" & integer'image(INITV'left) & " STEPS'left=" & integer'image(STEPS'left)
      & " TBL'high=" & integer'image(TBL'high);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cfg_pkg.all;

entity tb is
  generic (N : positive := 3; NAME : string := "top"; T : time := 5 ns);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal q1 : unsigned(N - 1 downto 0);
  signal q2 : unsigned(2 * N - 1 downto 0);
  signal iv1 : std_logic_vector(3 downto 0);
  signal iv2 : std_logic_vector(7 downto 0);
  signal sv1 : integer_vector(0 to 2);
  signal sv2 : integer_vector(1 to 4);
  constant C2 : cfg_t := (width => 6, name => "xyz", init => "0110");
begin
  assert N > 0 report "N must be positive" severity failure;
  u1 : entity work.counter
    generic map (WIDTH => N, MAXV => N + 2, TAG => NAME & "_u1")
    port map (clk => clk, q => q1, iv => iv1, sv => sv1);
  u2 : entity work.counter
    generic map (2 * N, 40, "u2", 'y', 2.5 * 2.0, T * 3, false, x"A5", (4, 5, 6, 7), C2, (1 => 7, 2 => 8))
    port map (clk, q2, iv2, sv2);
  process
  begin
    for i in 1 to 12 loop
      clk <= '1'; wait for T;
      clk <= '0'; wait for T;
    end loop;
    report "q1=" & integer'image(to_integer(q1)) & " q2=" & integer'image(to_integer(q2))
      & " iv1=" & to_string(iv1) & " iv2=" & to_string(iv2)
      & " sv2(4)=" & integer'image(sv2(4)) & " sv1(0)=" & integer'image(sv1(0))
      & " NAME=" & NAME & " T=" & time'image(T);
    wait;
  end process;
end architecture;
