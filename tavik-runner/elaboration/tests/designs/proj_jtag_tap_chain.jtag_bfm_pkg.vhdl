library ieee;
use ieee.std_logic_1164.all;
library jtag_lib;
use jtag_lib.jtag_pkg.all;

-- Drives a JTAG chain from Run-Test/Idle: the bench owns TCK, sets TMS and TDI while it is low and
-- samples TDO just before it rises. Vectors shift lowest bit first; the bits shifted first end in the
-- device nearest TDO.
package jtag_bfm_pkg is
  constant TCK_PERIOD : time := 100 ns;

  type jtag_if_t is record
    tck  : std_logic;
    tms  : std_logic;
    tdi  : std_logic;
    trst_n : std_logic;
  end record;

  procedure tck_cycle(
    constant tms_v : in  std_logic;
    constant tdi_v : in  std_logic;
    variable tdo_v : out std_logic;
    signal jtag    : out jtag_if_t;
    signal tdo     : in  std_logic);

  procedure tap_reset(signal jtag : out jtag_if_t; signal tdo : in std_logic);

  -- A scan of the instruction (ir true) or data registers; with pause_at inside the vector the scan
  -- waits in the pause state for a few cycles before that bit.
  procedure scan(
    constant ir       : in  boolean;
    constant data_in  : in  std_logic_vector;
    variable data_out : out std_logic_vector;
    signal jtag       : out jtag_if_t;
    signal tdo        : in  std_logic;
    constant pause_at : in  integer := -1);
end package;

package body jtag_bfm_pkg is
  procedure tck_cycle(
    constant tms_v : in  std_logic;
    constant tdi_v : in  std_logic;
    variable tdo_v : out std_logic;
    signal jtag    : out jtag_if_t;
    signal tdo     : in  std_logic) is
  begin
    jtag.tms <= tms_v;
    jtag.tdi <= tdi_v;
    wait for TCK_PERIOD / 2;
    tdo_v := tdo;
    jtag.tck <= '1';
    wait for TCK_PERIOD / 2;
    jtag.tck <= '0';
  end procedure;

  procedure tap_reset(signal jtag : out jtag_if_t; signal tdo : in std_logic) is
    variable unused : std_logic;
  begin
    for i in 1 to 5 loop
      tck_cycle('1', '0', unused, jtag, tdo);
    end loop;
    tck_cycle('0', '0', unused, jtag, tdo);
  end procedure;

  procedure scan(
    constant ir       : in  boolean;
    constant data_in  : in  std_logic_vector;
    variable data_out : out std_logic_vector;
    signal jtag       : out jtag_if_t;
    signal tdo        : in  std_logic;
    constant pause_at : in  integer := -1) is
    constant d    : std_logic_vector(data_in'length - 1 downto 0) := data_in;
    variable q    : std_logic_vector(data_in'length - 1 downto 0);
    variable bit_out, unused : std_logic;
    variable last : std_logic;
  begin
    tck_cycle('1', '0', unused, jtag, tdo);              -- Select-DR
    if ir then
      tck_cycle('1', '0', unused, jtag, tdo);            -- Select-IR
    end if;
    tck_cycle('0', '0', unused, jtag, tdo);              -- Capture
    tck_cycle('0', '0', unused, jtag, tdo);              -- Shift
    for i in 0 to d'high loop
      if i = pause_at then
        -- Leave Shift through Exit1 on the previous bit, pause, and come back through Exit2.
        tck_cycle('0', '0', unused, jtag, tdo);          -- Pause
        tck_cycle('0', '0', unused, jtag, tdo);
        tck_cycle('1', '0', unused, jtag, tdo);          -- Exit2
        tck_cycle('0', '0', unused, jtag, tdo);          -- Shift
      end if;
      last := '1' when i = d'high or i + 1 = pause_at else '0';
      tck_cycle(last, d(i), bit_out, jtag, tdo);
      q(i) := bit_out;
    end loop;
    tck_cycle('1', '0', unused, jtag, tdo);              -- Update
    tck_cycle('0', '0', unused, jtag, tdo);              -- Run-Test/Idle
    data_out := q;
  end procedure;
end package body;
