library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library axi_lib;
use axi_lib.axi4_pkg.all;
library axi_vip;
use axi_vip.sparse_mem_pkg.all;
use axi_vip.axi4_bfm_pkg.all;

entity tb is
  generic (STALL : natural := 3);
end entity;

architecture sim of tb is
  constant PERIOD : time := 10 ns;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal aw, ar : axi_addr_ch_t := ADDR_IDLE;
  signal awready, arready, wready : std_logic;
  signal w  : axi_w_ch_t := W_IDLE;
  signal b  : axi_b_ch_t;
  signal r  : axi_r_ch_t;
  signal done : boolean := false;

  shared variable model : sparse_mem_t;

  type cmd_array_t is array (natural range <>) of burst_cmd_t;
  constant WRITES : cmd_array_t := (
    (16#100#, 4, 2, BURST_INCR),
    (16#208#, 4, 2, BURST_WRAP),
    (16#300#, 3, 2, BURST_FIXED),
    (16#401#, 6, 0, BURST_INCR),
    (16#502#, 5, 1, BURST_INCR),
    (16#603#, 3, 2, BURST_INCR),
    (16#70C#, 8, 1, BURST_WRAP),
    (16#1FF0#, 2, 2, BURST_INCR),
    (16#0FF8#, 2, 2, BURST_INCR),
    (16#800#, 16, 2, BURST_INCR)
  );
  -- Reads of other shapes over what was written.
  constant READS : cmd_array_t := (
    (16#100#, 16, 0, BURST_INCR),
    (16#200#, 4, 2, BURST_INCR),
    (16#300#, 1, 2, BURST_INCR),
    (16#400#, 2, 2, BURST_INCR),
    (16#500#, 4, 2, BURST_INCR),
    (16#604#, 4, 1, BURST_WRAP),
    (16#700#, 4, 2, BURST_INCR),
    (16#0FF8#, 2, 2, BURST_INCR),
    (16#83C#, 4, 2, BURST_WRAP)
  );

  function pattern(index, n : natural) return byte_array_t is
    variable p : byte_array_t(0 to n - 1);
  begin
    for k in p'range loop
      p(k) := std_logic_vector(to_unsigned((index * 16 + k * 7 + 1) mod 256, 8));
    end loop;
    return p;
  end function;

  function image(bytes : byte_array_t) return string is
  begin
    if bytes'length = 0 then
      return "";
    elsif bytes'length = 1 then
      return to_hstring(bytes(bytes'low));
    end if;
    return to_hstring(bytes(bytes'low)) & " " & image(bytes(bytes'low + 1 to bytes'high));
  end function;
begin
  clk <= not clk after PERIOD / 2 when not done;

  ram : entity axi_lib.axi4_ram
    generic map (ADDR_BITS => 12, STALL => STALL, SEED => 77)
    port map (clk => clk, rst => rst, aw => aw, awready => awready, w => w, wready => wready, b => b,
              bready => '1', ar => ar, arready => arready, r => r, rready => '1');

  process
    variable resp   : resp_t;
    variable errors : natural := 0;
    variable t0     : time;

    procedure check_read(c : burst_cmd_t; what : string) is
      variable got, want : byte_array_t(0 to burst_bytes(c) - 1);
    begin
      axi_read(c, got, clk, ar, arready, r, resp);
      model_read(model, c, want);
      if got /= want then
        errors := errors + 1;
        report what & " " & image(c) & ": " & image(got) & ", expected " & image(want) severity error;
      else
        report what & " " & image(c) & ": " & image(got) & " (" & to_string(resp) & ")";
      end if;
    end procedure;
  begin
    wait for 3 * PERIOD;
    rst <= '0';
    wait until rising_edge(clk);
    t0 := now;
    for i in WRITES'range loop
      axi_write(WRITES(i), pattern(i, burst_bytes(WRITES(i))), clk, aw, awready, w, wready, b, resp);
      report "write " & image(WRITES(i)) & ": " & integer'image(burst_bytes(WRITES(i))) & " bytes, resp "
        & to_string(resp);
      if resp = RESP_OKAY then
        model_write(model, WRITES(i), pattern(i, burst_bytes(WRITES(i))));
      end if;
    end loop;
    for i in WRITES'range loop
      if WRITES(i).addr < 16#1000# then
        check_read(WRITES(i), "read back");
      end if;
    end loop;
    for i in READS'range loop
      check_read(READS(i), "read");
    end loop;
    report "model pages " & integer'image(model.pages) & ", errors " & integer'image(errors) & ", "
      & integer'image((now - t0) / PERIOD) & " cycles";
    model.clear;
    done <= true;
    wait;
  end process;
end architecture;
