library ieee;
use ieee.std_logic_1164.all;
library jtag_lib;
use jtag_lib.jtag_pkg.all;
library jtag_vip;
use jtag_vip.jtag_bfm_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant ID0 : std_logic_vector(31 downto 0) := x"1BA0_0477";
  constant ID1 : std_logic_vector(31 downto 0) := x"0596_E093";

  signal jtag   : jtag_if_t := (tck => '0', tms => '1', tdi => '0', trst_n => '0');
  signal link   : std_logic;   -- TDO of the first device, TDI of the second
  signal tdo    : std_logic;
  signal pins0  : std_logic_vector(7 downto 0) := x"3C";
  signal pins1  : std_logic_vector(7 downto 0) := x"A5";
  signal user0, user1 : std_logic_vector(15 downto 0);
  signal state0, state1 : tap_state_t;
begin
  dev0 : entity jtag_lib.tap_controller
    generic map (IDCODE => ID0, USER_RESET => x"BEEF")
    port map (tck => jtag.tck, tms => jtag.tms, tdi => jtag.tdi, trst_n => jtag.trst_n, tdo => link,
              pins => pins0, user_q => user0, state_o => state0);

  dev1 : entity jtag_lib.tap_controller
    generic map (IDCODE => ID1)
    port map (tck => jtag.tck, tms => jtag.tms, tdi => link, trst_n => jtag.trst_n, tdo => tdo,
              pins => pins1, user_q => user1, state_o => state1);

  process
    variable errors : natural := 0;
    variable ir8    : std_logic_vector(7 downto 0);
    variable ids    : std_logic_vector(63 downto 0);
    variable probe  : std_logic_vector(9 downto 0);
    variable d17    : std_logic_vector(16 downto 0);
    variable d9     : std_logic_vector(8 downto 0);
    variable delay  : integer := -1;

    procedure check(what : string; got, want : std_logic_vector) is
    begin
      if got /= want then
        errors := errors + 1;
        report what & ": " & to_hstring(got) & ", expected " & to_hstring(want) severity error;
      else
        report what & ": " & to_hstring(got);
      end if;
    end procedure;
  begin
    wait for 200 ns;
    jtag.trst_n <= '1';
    tap_reset(jtag, tdo);
    report "after reset: " & tap_state_t'image(state0) & ", " & tap_state_t'image(state1);

    -- After reset both devices hold IDCODE: one scan of 64 bits reads both, the nearest first.
    scan(false, (63 downto 0 => '0'), ids, jtag, tdo);
    check("IDCODE of device 1", ids(31 downto 0), ID1);
    check("IDCODE of device 0", ids(63 downto 32), ID0);

    -- Both in bypass: the instruction registers capture 0101 each; a one needs two cycles through.
    scan(true, IR_BYPASS & IR_BYPASS, ir8, jtag, tdo);
    check("captured instructions", ir8, IR_CAPTURE & IR_CAPTURE);
    scan(false, "0000000001", probe, jtag, tdo);
    for i in probe'reverse_range loop
      if probe(i) = '1' then
        delay := i;
        exit;
      end if;
    end loop;
    report "chain length " & integer'image(delay) & ", probe " & to_string(probe);

    -- The user register of device 0, device 1 in bypass: 16 + 1 bits.
    scan(true, IR_USER & IR_BYPASS, ir8, jtag, tdo);
    scan(false, x"1234" & '0', d17, jtag, tdo);
    check("user register captured", d17(16 downto 1), x"BEEF");
    check("user register updated", user0, x"1234");
    scan(false, x"CAFE" & '0', d17, jtag, tdo, pause_at => 7);
    check("user register through a pause", d17(16 downto 1), x"1234");
    check("user register updated through a pause", user0, x"CAFE");

    -- Boundary sample of device 1, device 0 in bypass.
    scan(true, IR_BYPASS & IR_SAMPLE, ir8, jtag, tdo);
    pins1 <= x"96";
    scan(false, '0' & x"00", d9, jtag, tdo);
    check("pins of device 1", d9(7 downto 0), x"96");

    -- An unknown instruction selects bypass.
    scan(true, "0111" & "0110", ir8, jtag, tdo);
    scan(false, "0000000001", probe, jtag, tdo);
    check("unknown instructions bypass", probe, "0000000100");

    tap_reset(jtag, tdo);
    scan(false, (63 downto 0 => '0'), ids, jtag, tdo);
    check("IDCODE again after reset", ids, ID0 & ID1);
    check("user register kept over a TAP reset", user0, x"CAFE");
    jtag.trst_n <= '0';
    wait for 50 ns;
    check("user register after TRST", user0, x"BEEF");
    report "errors " & integer'image(errors) & " at " & time'image(now) & ", " & instruction_name(IR_SAMPLE)
      & " " & instruction_name("0110");
    wait;
  end process;
end architecture;
