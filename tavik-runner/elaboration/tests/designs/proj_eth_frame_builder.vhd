library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library net_lib;
use net_lib.crc32_pkg.all;
use net_lib.eth_pkg.all;
library eth_core;

entity tb is
end entity;

architecture sim of tb is
  constant PERIOD : time := 8 ns;

  type frame_cfg_t is record
    length    : natural;
    ethertype : ethertype_t;
    dst       : mac_t;
    corrupt   : integer;    -- byte after the delimiter whose low bit the channel flips, or -1
  end record;
  type frame_cfg_array_t is array (natural range <>) of frame_cfg_t;

  constant SRC_MAC : mac_t := x"02_00_5E_10_00_01";
  constant FRAMES  : frame_cfg_array_t := (
    (2, ETH_ARP, MAC_BROADCAST, -1),
    (1, ETH_IPV4, x"00_1B_21_3A_4F_60", -1),
    (45, ETH_IPV4, x"00_1B_21_3A_4F_60", -1),
    (46, ETH_VLAN, x"01_00_5E_00_00_FB", -1),
    (47, ETH_IPV4, x"00_1B_21_3A_4F_60", -1),
    (64, x"88B5", x"00_1B_21_3A_4F_60", 20),
    (100, ETH_IPV4, x"00_1B_21_3A_4F_60", -1),
    (60, ETH_ARP, MAC_BROADCAST, 63)
  );

  function payload(k, len : natural) return byte_array_t is
    variable p : byte_array_t(0 to len - 1);
  begin
    for i in p'range loop
      p(i) := std_logic_vector(to_unsigned((k * 37 + i * 11 + i / 7) mod 256, 8));
    end loop;
    return p;
  end function;

  function header_of(k : natural) return eth_header_t is
  begin
    return (dst => FRAMES(k).dst, src => SRC_MAC, ethertype => FRAMES(k).ethertype);
  end function;

  signal clk      : std_logic := '0';
  signal rst      : std_logic := '1';
  signal start    : std_logic := '0';
  signal header   : eth_header_t;
  signal pl_data  : byte_t;
  signal pl_valid, pl_last, pl_ready : std_logic := '0';
  signal tx_data, rx_data : byte_t;
  signal tx_valid, tx_sof, tx_eof, busy : std_logic;
  signal flip     : std_logic := '0';
  signal info     : frame_info_t;
  signal done     : boolean := false;
  signal wire_errors, info_errors : natural := 0;
  signal checked  : natural := 0;
begin
  clk <= not clk after PERIOD / 2 when not done;

  builder : entity eth_core.frame_builder
    port map (clk => clk, rst => rst, start => start, header => header, pl_data => pl_data,
              pl_valid => pl_valid, pl_last => pl_last, pl_ready => pl_ready, tx_data => tx_data,
              tx_valid => tx_valid, tx_sof => tx_sof, tx_eof => tx_eof, busy => busy);

  -- The channel: flips the low bit of one byte when told.
  rx_data <= tx_data(7 downto 1) & (tx_data(0) xor flip);

  checker : entity eth_core.fcs_checker
    port map (clk => clk, rst => rst, rx_data => rx_data, rx_valid => tx_valid, info => info);

  known_values : process
    variable r : crc_t := x"12345678";
  begin
    assert crc32("123456789") = x"CBF43926" report "crc32 check value" severity failure;
    assert crc32("") = x"00000000" report "crc32 of nothing" severity failure;
    assert crc32("a") = x"E8B7BE43" report "crc32 of a" severity failure;
    assert crc32("The quick brown fox jumps over the lazy dog") = x"414FA339"
      report "crc32 of the fox" severity failure;
    for i in 0 to 255 loop
      assert crc_update(r, std_logic_vector(to_unsigned(i, 8))) = crc_bitwise(r, std_logic_vector(to_unsigned(i, 8)))
        report "table and bitwise differ at " & integer'image(i) severity failure;
      r := crc_update(r, std_logic_vector(to_unsigned(i, 8)));
    end loop;
    report "crc32 check value x" & to_hstring(crc32("123456789")) & ", table(1) = x" & to_hstring(CRC_TABLE(1))
      & ", table(255) = x" & to_hstring(CRC_TABLE(255)) & ", after 0..255 from x12345678: x" & to_hstring(r);
    wait;
  end process;

  stimulus : process
  begin
    wait for 2 * PERIOD;
    rst <= '0';
    wait until rising_edge(clk);
    for k in FRAMES'range loop
      header <= header_of(k);
      start  <= '1';
      wait until rising_edge(clk);
      start <= '0';
      for i in 0 to FRAMES(k).length - 1 loop
        pl_data  <= payload(k, FRAMES(k).length)(i);
        pl_valid <= '1';
        pl_last  <= '1' when i = FRAMES(k).length - 1 else '0';
        wait until rising_edge(clk) and pl_ready = '1';
      end loop;
      pl_valid <= '0';
      pl_last  <= '0';
      wait until rising_edge(clk) and busy = '0';
    end loop;
    wait for 20 * PERIOD;
    report "frames " & integer'image(FRAMES'length) & ", checked " & integer'image(checked)
      & ", wire errors " & integer'image(wire_errors) & ", info errors " & integer'image(info_errors)
      & ", at " & time'image(now);
    done <= true;
    wait;
  end process;

  -- Compares each byte the builder sends with the frame the package builds, and flips the byte the
  -- frame's entry names.
  wire_check : process
    variable errs : natural := 0;

    procedure check_frame(k : natural; want : byte_array_t) is
      variable pos : integer := -PREAMBLE_LEN - 1;
      variable pre : byte_t;
    begin
      loop
        wait until falling_edge(clk);
        if tx_valid = '1' then
          if pos < 0 then
            pre := PREAMBLE_BYTE when pos < -1 else SFD_BYTE;
            if tx_data /= pre then
              errs := errs + 1;
              report "frame " & integer'image(k) & ": preamble byte " & integer'image(pos) & " x"
                & to_hstring(tx_data) severity error;
            end if;
          elsif pos > want'high then
            errs := errs + 1;
            report "frame " & integer'image(k) & ": byte past the end" severity error;
          elsif tx_data /= want(pos) then
            errs := errs + 1;
            report "frame " & integer'image(k) & ": byte " & integer'image(pos) & " x" & to_hstring(tx_data)
              & ", expected x" & to_hstring(want(pos)) severity error;
          end if;
          flip <= '1' when pos >= 0 and pos = FRAMES(k).corrupt else '0';
          pos := pos + 1;
          exit when tx_eof = '1';
        end if;
      end loop;
      if pos /= want'length then
        errs := errs + 1;
        report "frame " & integer'image(k) & ": " & integer'image(pos) & " bytes, expected "
          & integer'image(want'length) severity error;
      end if;
      wait until falling_edge(clk);
      flip <= '0';
    end procedure;
  begin
    for k in FRAMES'range loop
      check_frame(k, frame_bytes(header_of(k), payload(k, FRAMES(k).length)));
    end loop;
    wire_errors <= errs;
    wait;
  end process;

  info_check : process
    variable k    : natural := 0;
    variable errs : natural := 0;
    variable want_len : natural;
  begin
    wait until rising_edge(clk) and info.valid = '1';
    want_len := HEADER_LEN + maximum(FRAMES(k).length, MIN_PAYLOAD) + 4;
    report "frame " & integer'image(k) & ": " & mac_image(info.header.src) & " -> "
      & mac_image(info.header.dst) & " type x" & to_hstring(info.header.ethertype) & ", "
      & integer'image(info.length) & " bytes, check " & boolean'image(info.fcs_ok);
    if info.fcs_ok /= (FRAMES(k).corrupt < 0) or info.length /= want_len or info.header /= header_of(k) then
      errs := errs + 1;
      report "frame " & integer'image(k) & ": wrong result, expected " & integer'image(want_len)
        & " bytes, check " & boolean'image(FRAMES(k).corrupt < 0) severity error;
    end if;
    k := k + 1;
    checked     <= k;
    info_errors <= errs;
  end process;
end architecture;
