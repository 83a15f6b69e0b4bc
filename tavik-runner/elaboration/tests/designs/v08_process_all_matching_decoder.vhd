-- An instruction decoder written with process (all), case? with don't-care choices, selected and
-- conditional variable assignments, ?= and ?/= conditions, checked against a table of expected
-- results from a test process.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity decoder is
  port (
    opcode : in std_logic_vector(7 downto 0);
    enable : in std_logic;
    unit : out string(1 to 3);
    imm : out unsigned(3 downto 0);
    wide : out std_logic);
end entity;

architecture rtl of decoder is
begin
  process (all)
    variable u : string(1 to 3);
    variable w : std_logic;
  begin
    case? opcode is
      when "0000----" => u := "nop";
      when "0001----" | "0010----" => u := "alu";
      when "01------" => u := "mem";
      when "10----00" => u := "br0";
      when "11------" => u := "brx";
      when others => u := "???";
    end case?;
    w := '1' when opcode(7 downto 6) ?= "11" else '0';
    with opcode(1 downto 0) select imm <=
      unsigned(opcode(5 downto 2)) when "00",
      unsigned(opcode(3 downto 0)) when "01" | "10",
      (others => '1') when others;
    if enable ?/= '1' then
      u := "off";
    end if;
    unit <= u;
    wide <= w;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal opcode : std_logic_vector(7 downto 0) := (others => '0');
  signal enable : std_logic := '1';
  signal unit : string(1 to 3);
  signal imm : unsigned(3 downto 0);
  signal wide : std_logic;
  type case_t is record
    op : std_logic_vector(7 downto 0);
    en : std_logic;
    unit : string(1 to 3);
    imm : natural;
  end record;
  type case_array is array (natural range <>) of case_t;
  constant cases : case_array := (
    (x"05", '1', "nop", 5),
    (x"1A", '1', "alu", 10),
    (x"2C", '1', "alu", 11),
    (x"47", '1', "mem", 15),
    (x"84", '1', "br0", 1),
    (x"C6", '1', "brx", 6),
    (x"FD", 'H', "brx", 13),
    (x"3F", '0', "off", 15),
    (x"1X", '1', "alu", 15));
  signal errors : natural := 0;
begin
  dut : entity work.decoder port map (opcode, enable, unit, imm, wide);

  process
    variable e : natural := 0;
    variable kind : string(1 to 5);
  begin
    for i in cases'range loop
      opcode <= cases(i).op;
      enable <= cases(i).en;
      wait for 1 ns;
      with wide select kind := "wide " when '1', "short" when '0', "weird" when others;
      report to_hstring(opcode) & " en " & std_logic'image(enable) & " -> " & unit & " imm "
        & integer'image(to_integer(imm)) & " " & kind;
      if unit /= cases(i).unit or to_integer(imm) /= cases(i).imm then
        e := e + 1;
        report "case " & integer'image(i) & " expected " & cases(i).unit & " "
          & integer'image(cases(i).imm) severity error;
      end if;
    end loop;
    errors <= e;
    wait for 0 ns;
    report "errors " & integer'image(errors);
    wait;
  end process;
end architecture;
