-- RTL written with the VHDL-2008 conveniences: a context declaration, process (all), case? with
-- don't-care choices, matching operators, conditional and selected variable assignments, and a
-- bench that forces and releases an internal signal through an external name.
context rtl_context is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context;

context work.rtl_context;

entity prio_decoder is
  port (
    req   : in std_logic_vector(7 downto 0);
    en    : in std_logic;
    grant : out std_logic_vector(2 downto 0);
    valid : out std_logic;
    kind  : out std_logic_vector(1 downto 0)
  );
end entity;

architecture rtl of prio_decoder is
  signal any_req : std_logic;
begin
  any_req <= or req;

  decode : process (all)
  begin
    case? req is
      when "1-------" => grant <= "111";
      when "01------" => grant <= "110";
      when "001-----" => grant <= "101";
      when "0001----" => grant <= "100";
      when "00001---" => grant <= "011";
      when "000001--" => grant <= "010";
      when "0000001-" => grant <= "001";
      when others => grant <= "000";
    end case?;
    valid <= any_req and en;
  end process;

  classify : process (all)
    variable k : std_logic_vector(1 downto 0);
    variable n : natural range 0 to 8;
  begin
    n := 0;
    for i in req'range loop
      if req(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    with n select k :=
      "00" when 0,
      "01" when 1,
      "10" when 2 | 3,
      "11" when others;
    kind <= k when en else "00";
  end process;
end architecture;

context work.rtl_context;

entity tb is
end entity;

architecture bench of tb is
  signal req : std_logic_vector(7 downto 0) := (others => '0');
  signal en : std_logic := '1';
  signal grant : std_logic_vector(2 downto 0);
  signal valid : std_logic;
  signal kind : std_logic_vector(1 downto 0);
  alias any_req is <<signal dut.any_req : std_logic>>;
begin
  dut : entity work.prio_decoder port map (req => req, en => en, grant => grant, valid => valid, kind => kind);

  stim : process
    type case_t is record
      req : std_logic_vector(7 downto 0);
      grant : std_logic_vector(2 downto 0);
      kind : std_logic_vector(1 downto 0);
    end record;
    type cases_t is array (natural range <>) of case_t;
    constant cases : cases_t := (
      (x"00", "000", "00"), (x"80", "111", "01"), (x"41", "110", "10"),
      (x"13", "100", "10"), (x"0F", "011", "11"), (x"02", "001", "01"),
      (x"FF", "111", "11"), (x"01", "000", "01"));
    variable ok : boolean;
    variable level : string(1 to 4);
  begin
    for i in cases'range loop
      req <= cases(i).req;
      wait for 1 ns;
      ok := grant = cases(i).grant and kind = cases(i).kind;
      level := "pass" when ok else "FAIL";
      report level & " req=" & to_hstring(req) & " grant=" & to_string(grant) & " kind=" & to_string(kind)
        & " valid=" & to_string(valid);
    end loop;
    req <= "00000011";
    wait for 1 ns;
    report "with don't care: grant=" & to_string(grant) & " match " & to_string(req ?= "0000001-")
      & " ne " & to_string(req ?/= "00000010");
    report "ordering: " & to_string(unsigned'("0101") ?< "0110") & to_string(unsigned'("0101") ?>= "0110");
    req <= x"00";
    any_req <= force '1';
    wait for 1 ns;
    report "forced any_req: valid=" & to_string(valid);
    en <= '0';
    wait for 1 ns;
    report "forced, disabled: valid=" & to_string(valid) & " kind=" & to_string(kind);
    en <= '1';
    any_req <= release;
    wait for 1 ns;
    report "released: valid=" & to_string(valid);
    if valid ?= '0' then
      report "matching condition holds";
    end if;
    std.env.finish;
  end process;
end architecture;
