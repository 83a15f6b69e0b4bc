/* VHDL-2008 conveniences in RTL:
   process(all), conditional and selected signal assignments in processes,
   matching operators, condition operator, reduction operators, case?,
   'subtype and 'element, force and release. */
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity priority_encoder is
  generic (W : positive := 8);
  port (
    req   : in  std_logic_vector(W - 1 downto 0);
    grant : out std_logic_vector(W - 1 downto 0);
    any   : out std_logic;
    all_s : out std_logic;
    par   : out std_logic
  );
end entity;

architecture rtl of priority_encoder is
begin
  any   <= or req;
  all_s <= and req;
  par   <= xor req;

  process (all)
  begin
    grant <= (others => '0');
    for i in req'reverse_range loop
      if req(i) then
        grant <= (others => '0');
        grant(i) <= '1';
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity instr_decoder is
  port (
    clk    : in  std_logic;
    instr  : in  std_logic_vector(7 downto 0);
    valid  : in  std_logic;
    kind   : out natural range 0 to 7;
    is_nop : out boolean;
    imm    : out unsigned(3 downto 0);
    flag   : out std_logic
  );
end entity;

architecture rtl of instr_decoder is
  signal kind_r : natural range 0 to 7;
  signal last : instr'subtype;
  signal imm_s : imm'subtype;
  type mode_t is (RUN, HALT, STEP);
  signal mode : mode_t := RUN;
begin
  decode : process (all)
  begin
    case? instr is
      when "0000----" => kind_r <= 0;
      when "0001----" => kind_r <= 1;
      when "001-----" => kind_r <= 2;
      when "01------" => kind_r <= 3;
      when "1--0----" => kind_r <= 4;
      when "1--1---0" => kind_r <= 5;
      when others     => kind_r <= 7;
    end case?;
  end process;

  kind <= kind_r;
  is_nop <= ?? (instr ?= x"00");
  flag <= (instr(0) ?= '1') and (instr(7) ?/= '0') and (instr(3 downto 0) ?= "1-1-");

  regs : process (clk)
    variable tmp : instr'subtype;
    variable e : last'element;
  begin
    if rising_edge(clk) then
      if ?? valid then
        last <= instr;
        tmp := instr;
        e := tmp(tmp'high);
        imm_s <= unsigned(instr(3 downto 0)) when e = '0' else unsigned(not instr(3 downto 0));
        with instr(7 downto 6) select
          mode <= HALT when "11",
                  STEP when "10",
                  RUN  when others;
      end if;
    end if;
  end process;
  imm <= imm_s;

  compare : process (clk)
    variable lt : std_ulogic;
  begin
    if rising_edge(clk) then
      lt := unsigned(instr) ?< unsigned(last);
      if lt = '1' and mode = RUN then
        report "instruction decreased";
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity force_tb is
end entity;

architecture sim of force_tb is
  signal a, b, y : std_logic := '0';
  signal bus_s : std_logic_vector(3 downto 0) := "0000";
begin
  y <= a and b;

  process
  begin
    a <= '1';
    b <= '1';
    wait for 1 ns;
    assert y = '1';
    y <= force '0';
    wait for 1 ns;
    assert y = '0' report "force had no effect";
    y <= release;
    bus_s <= force in "1010";
    wait for 1 ns;
    bus_s <= release in;
    a <= '0' after 1 ns, '1' after 2 ns, 'Z' after 3 ns;
    wait on a for 10 ns;
    wait until a = 'Z' for 5 ns;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sat_add is
  generic (W : positive := 8);
  port (a, b : in unsigned(W - 1 downto 0); s : out unsigned(W - 1 downto 0));
end entity;

architecture rtl of sat_add is
  signal sum : unsigned(W downto 0);
begin
  sum <= ('0' & a) + ('0' & b);
  s <= (others => '1') when sum(W) else sum(W - 1 downto 0);
end architecture;
