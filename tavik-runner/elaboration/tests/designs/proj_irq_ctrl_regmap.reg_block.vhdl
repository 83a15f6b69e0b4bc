library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.reg_pkg.all;

-- The registers a map describes, behind an APB slave: an access takes its setup and one access cycle;
-- an address outside the map answers with an error.
entity reg_block is
  generic (REGS : reg_map_t);
  port (
    clk      : in  std_logic;
    rst      : in  std_logic;
    apb_req  : in  apb_req_t;
    apb_rsp  : out apb_rsp_t;
    hw_in    : in  word_array_t(REGS'range);
    values   : out word_array_t(REGS'range);
    written  : out std_logic_vector(REGS'range)
  );
end entity;

architecture rtl of reg_block is
  constant MAP_OK : boolean := map_is_valid(REGS);

  function resets return word_array_t is
    variable r : word_array_t(REGS'range);
  begin
    for i in REGS'range loop
      r(i) := REGS(i).reset;
    end loop;
    return r;
  end function;

  signal regs_q : word_array_t(REGS'range) := resets;
begin
  assert MAP_OK report "reg_block: invalid register map" severity failure;

  values <= regs_q;
  apb_rsp.pready <= '1';

  process (clk)
    variable wr, hit : boolean;
    variable wmask   : word_t;
  begin
    if rising_edge(clk) then
      written <= (others => '0');
      apb_rsp.pslverr <= '0';
      if rst = '1' then
        regs_q <= resets;
        apb_rsp.prdata <= (others => '0');
      else
        hit := false;
        for i in REGS'range loop
          wr := apb_req.psel = '1' and apb_req.penable = '0' and apb_req.pwrite = '1'
                and to_integer(apb_req.paddr) = REGS(i).addr;
          wmask := apb_req.pwdata and REGS(i).mask when wr else (others => '0');
          if apb_req.psel = '1' and apb_req.penable = '0' and to_integer(apb_req.paddr) = REGS(i).addr then
            hit := true;
            if apb_req.pwrite = '0' then
              apb_rsp.prdata <= regs_q(i);
            end if;
          end if;
          if wr then
            written(i) <= '1';
          end if;
          case REGS(i).kind is
            when RW    =>
              if wr then
                regs_q(i) <= (regs_q(i) and not REGS(i).mask) or wmask;
              end if;
            when RO    => regs_q(i) <= hw_in(i);
            when W1C   => regs_q(i) <= (regs_q(i) and not wmask) or hw_in(i);
            when PULSE => regs_q(i) <= wmask;
          end case;
        end loop;
        if apb_req.psel = '1' and apb_req.penable = '0' and not hit then
          apb_rsp.pslverr <= '1';
          apb_rsp.prdata  <= x"DEADBEEF";
        end if;
      end if;
    end if;
  end process;
end architecture;
