-- An instruction decoder and a priority arbiter written with process(all), case? with don't-care
-- choices, matching relational operators, ?? and conditional and selected assignments inside processes.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity decoder is
  port (
    opcode : in std_ulogic_vector(7 downto 0);
    valid : in std_ulogic;
    alu_op : out std_ulogic_vector(2 downto 0);
    is_load, is_store, is_branch, illegal : out std_ulogic;
    imm_sel : out natural range 0 to 3
  );
end entity decoder;

architecture rtl of decoder is
begin
  decode : process (all)
  begin
    alu_op <= "000";
    is_load <= '0';
    is_store <= '0';
    is_branch <= '0';
    illegal <= '0';
    imm_sel <= 0;
    if ?? valid then
      case? opcode is
        when "0000----" =>
          alu_op <= opcode(2 downto 0);
        when "0001-0--" =>
          is_load <= '1';
          imm_sel <= 1;
        when "0001-1--" =>
          is_store <= '1';
          imm_sel <= 2;
        when "001-----" =>
          is_branch <= '1';
          imm_sel <= 3 when opcode(4) = '1' else 2;
        when "11111111" =>
          illegal <= '0';
        when others =>
          illegal <= '1';
      end case?;
    end if;
  end process decode;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity arbiter is
  port (
    req : in std_ulogic_vector(3 downto 0);
    prio : in std_ulogic_vector(1 downto 0);
    grant : out std_ulogic_vector(3 downto 0);
    any : out std_ulogic
  );
end entity arbiter;

architecture rtl of arbiter is
begin
  pick : process (all)
    variable g : std_ulogic_vector(3 downto 0);
  begin
    -- the prioritised requester wins when it asks, else the lowest index
    with prio select g :=
      "0001" when "00",
      "0010" when "01",
      "0100" when "10",
      "1000" when others;
    if (req and g) = "0000" then
      g := "0001" when req(0) = '1' else
           "0010" when req(1) = '1' else
           "0100" when req(2) = '1' else
           "1000" when req(3) = '1' else
           "0000";
    end if;
    grant <= g;
    any <= req(0) or req(1) or req(2) or req(3);
  end process pick;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture bench of tb is
  signal opcode : std_ulogic_vector(7 downto 0) := (others => '0');
  signal valid : std_ulogic := '0';
  signal alu_op : std_ulogic_vector(2 downto 0);
  signal is_load, is_store, is_branch, illegal : std_ulogic;
  signal imm_sel : natural range 0 to 3;
  signal req : std_ulogic_vector(3 downto 0) := "0000";
  signal prio : std_ulogic_vector(1 downto 0) := "00";
  signal grant : std_ulogic_vector(3 downto 0);
  signal any : std_ulogic;
  signal errors : natural := 0;
begin
  dec : entity work.decoder port map (opcode, valid, alu_op, is_load, is_store, is_branch, illegal, imm_sel);
  arb : entity work.arbiter port map (req => req, prio => prio, grant => grant, any => any);

  stimulus : process
    type case_t is record
      op : std_ulogic_vector(7 downto 0);
      expect : string(1 to 5);
      imm : natural;
    end record;
    type cases_t is array (positive range <>) of case_t;
    constant CASES : cases_t := (
      (x"05", "a....", 0),
      (x"12", ".l...", 1),
      (x"1C", "..s..", 2),
      (x"3A", "...b.", 3),
      (x"2A", "...b.", 2),
      (x"FF", ".....", 0),
      (x"80", "....x", 0),
      (x"0F", "a....", 0)
    );
    variable flags : string(1 to 5);
  begin
    valid <= '1';
    for i in CASES'range loop
      opcode <= CASES(i).op;
      wait for 1 ns;
      flags := (others => '.');
      if alu_op /= "000" then flags(1) := 'a'; end if;
      if ?? is_load then flags(2) := 'l'; end if;
      if ?? is_store then flags(3) := 's'; end if;
      if ?? is_branch then flags(4) := 'b'; end if;
      if ?? illegal then flags(5) := 'x'; end if;
      report "op " & to_hstring(opcode) & " -> " & flags & " alu=" & to_string(alu_op)
        & " imm=" & integer'image(imm_sel);
      if flags /= CASES(i).expect or imm_sel /= CASES(i).imm then
        report "decode mismatch for " & to_hstring(CASES(i).op) severity error;
        errors <= errors + 1;
      end if;
    end loop;
    valid <= '0';
    opcode <= x"12";
    wait for 1 ns;
    assert is_load = '0' report "decoded while not valid" severity error;

    -- matching operators give std_ulogic, with 'X' where a metavalue takes part
    report "?= : " & to_string(std_ulogic_vector'("1010") ?= "1010") & to_string(std_ulogic_vector'("1H10") ?= "1010")
      & to_string(std_ulogic_vector'("10X0") ?= "1010") & to_string(std_ulogic_vector'("1-10") ?= "1010");
    report "?/= ?< ?>= : " & to_string(std_ulogic'('1') ?/= '0') & to_string(std_ulogic'('0') ?< 'H') & to_string('1' ?>= 'L')
      & to_string('Z' ?< '1');
    report "unsigned ?> : " & to_string(unsigned'("1001") ?> unsigned'("0111"))
      & to_string(signed'("1001") ?> signed'("0111"));

    for p in 0 to 3 loop
      prio <= std_ulogic_vector(to_unsigned(p, 2));
      for r in 0 to 15 loop
        req <= std_ulogic_vector(to_unsigned(r, 4));
        wait for 1 ns;
        if (grant and not req) /= "0000" or (any = '1' and grant = "0000") then
          report "bad grant " & to_string(grant) & " for " & to_string(req) severity error;
          errors <= errors + 1;
        end if;
        if r = 5 or r = 12 or r = 15 then
          report "prio " & integer'image(p) & " req " & to_string(req) & " grant " & to_string(grant);
        end if;
      end loop;
    end loop;
    wait for 1 ns;
    report "errors: " & integer'image(errors);
    wait;
  end process stimulus;
end architecture bench;
